/*
 * Shows a Task to an add-in through COM, either as the configuration being set up or as an
 * instance that runs. Both classes build on one template and hold the vault and the task by
 * reference, so these must outlive the objects. A method first checks and empties its out
 * argument, if it has one, and then passes its body to mlServe, which asks the call gate, runs the
 * body and has the vault keep its state. Changes go straight into the Task, where the host reads
 * them.
 */
#include "standin/vault/Arrays.h"
#include "standin/vault/ServedObject.h"

namespace standin
{
namespace
{
/// What a task's configuration and an instance of it answer alike, each under its own interface's name.
struct SharedCalls
{
    std::string_view moGetVariable;
    std::string_view moSetVariable;
    std::string_view moGetTaskName;
};

template <class Interface>
class TaskObject : public ServedObject<Interface>
{
public:
    TaskObject(Vault& vault, Task& task, SharedCalls names)
        : ServedObject<Interface>(vault), moTask(task), moNames(names)
    {
    }

    STDMETHODIMP mlGetVariable(BSTR name, VARIANT* value) override
    {
        // Emptied before the gate is asked, so that a call which the gate turns away still leaves
        // a valid, empty VARIANT. A null pointer returns at once and never reaches the gate.
        if (!Server::mzbClear(value))
            return E_POINTER;
        // An absent variable gives S_FALSE with an empty value, and mlServe passes that code on
        // unchanged.
        return Server::mlServe({moNames.moGetVariable, goText(name)},
                               [&] { return glHandOut(goFind(moTask.moVariables, goText(name)), value); });
    }

    STDMETHODIMP mlSetVariable(BSTR name, VARIANT* value) override
    {
        return Server::mlServe({moNames.moSetVariable, goText(name)}, [&] {
            // SysStringLen gives 0 for a null BSTR, so this refuses a missing name as well as an
            // empty one.
            gvRequire(SysStringLen(name) > 0 && value, E_INVALIDARG);
            // Adds the variable or replaces its value. The map ignores case, so setting "path"
            // after "Path" changes the one entry, which keeps its first spelling.
            moTask.moVariables[goText(name)] = *value;
        });
    }

    STDMETHODIMP mlGetTaskName(BSTR* name) override
    {
        return Server::mlAnswer({moNames.moGetTaskName}, name, [&] { return goAllocBstr(moTask.moName); });
    }

protected:
    Task& moTask;

private:
    SharedCalls moNames;
};

class TaskConfig final : public TaskObject<IZvrTaskConfig>
{
public:
    TaskConfig(Vault& vault, Task& task)
        : TaskObject(
              vault, task,
              {"IZvrTaskConfig::mlGetVariable", "IZvrTaskConfig::mlSetVariable", "IZvrTaskConfig::mlGetTaskName"})
    {
    }

    STDMETHODIMP mlGetCardValue(long variableId, VARIANT* value) override
    {
        if (!mzbClear(value))
            return E_POINTER;
        return mlServe({"IZvrTaskConfig::mlGetCardValue"},
                       [&] { return glHandOut(goFind(moTask.moCardValues, variableId), value); });
    }

    STDMETHODIMP mlSetCardValue(long variableId, VARIANT* value) override
    {
        return mlServe({"IZvrTaskConfig::mlSetCardValue"}, [&] {
            gvRequire(value != nullptr, E_INVALIDARG);
            // Unlike a task variable, a card value cannot be made up by the add-in: its id must
            // already be known to the vault. The test comes before the assignment, so that a
            // refused id leaves no entry behind.
            gvRequire(moVault.moVariables().contains(variableId), E_ZVR_VARIABLE_NOT_FOUND);
            moTask.moCardValues[variableId] = *value;
        });
    }

    STDMETHODIMP mlSetTaskFlags(long flags) override
    {
        return mlServe({"IZvrTaskConfig::mlSetTaskFlags"}, [&] { moTask.mlFlags = flags; });
    }

    STDMETHODIMP mlSetSetupPages(SAFEARRAY* pages) override
    {
        // Taken over outside the body, because the body does not run when the gate turns the call
        // away, and the array has to be released then too.
        const UniqueArray owned(pages);
        return mlServe({"IZvrTaskConfig::mlSetSetupPages"}, [&] {
            // Collected apart and moved in at the end, so that one bad page leaves the pages set
            // before as they were.
            std::vector<SetupPage> accepted;
            for (const ZvrSetupPageItem& page : goRecordsIn<ZvrSetupPageItem>(owned.get()))
            {
                // IsWindow is false for a null handle and for a window that has been destroyed; a
                // page without its add-in object is refused as well.
                gvRequire(IsWindow(ghFromHostWindow(page.mlWindow)) && page.moAddIn, E_INVALIDARG);
                accepted.push_back({goText(page.moTitle), ghFromHostWindow(page.mlWindow), page.moAddIn});
            }
            moTask.moPages = std::move(accepted);
        });
    }

    STDMETHODIMP mlGetMenuCommands(SAFEARRAY** commands) override
    {
        const auto fill = [](const MenuCommand& command, ZvrMenuCommandItem& item) {
            item = {command.mlCommandId, goAllocBstr(command.moMenuText), command.mlFlags,
                    goAllocBstr(command.moStatusText)};
        };
        // The array is released from its owner into the out argument, so freeing it, with the
        // strings in its records, falls to the caller.
        return mlAnswer({"IZvrTaskConfig::mlGetMenuCommands"}, commands,
                        [&] { return goMakeRecords<ZvrMenuCommandItem>(moTask.moMenuCommands, fill).release(); });
    }

    STDMETHODIMP mlSetMenuCommands(SAFEARRAY* commands) override
    {
        const UniqueArray owned(commands);
        return mlServe({"IZvrTaskConfig::mlSetMenuCommands"}, [&] {
            // Read before the old commands are cleared, so that an array that cannot be read does
            // not cost the task its present menu.
            const auto items = goRecordsIn<ZvrMenuCommandItem>(owned.get());
            moTask.moMenuCommands.clear();
            for (const ZvrMenuCommandItem& item : items)
                moTask.moMenuCommands.push_back(
                    {item.mlCommandId, goText(item.moMenuText), item.mlFlags, goText(item.moStatusText)});
        });
    }
};

// The statuses that an add-in may report about itself. Any other makes mlSetStatus fail with
// E_INVALIDARG, before it changes the task.
bool gbMayAddInSet(long status)
{
    return status == ZvrStatus_Running || status == ZvrStatus_Suspended || status == ZvrStatus_Done ||
           status == ZvrStatus_Failed;
}

class TaskInstance final : public TaskObject<IZvrTaskInstance>
{
public:
    TaskInstance(Vault& vault, Task& task)
        : TaskObject(
              vault, task,
              {"IZvrTaskInstance::mlGetVariable", "IZvrTaskInstance::mlSetVariable", "IZvrTaskInstance::mlGetTaskName"})
    {
    }

    STDMETHODIMP mlGetKeyedValue(VARIANT* key, VARIANT* value) override
    {
        if (!key || !mzbClear(value))
            return E_POINTER;
        const bool isName = key->vt == VT_BSTR;
        // Worked out before the gate, since the name is also the subject of the call; for a
        // numeric key the subject is empty.
        const std::wstring name = isName ? goText(key->bstrVal) : std::wstring();
        return mlServe({"IZvrTaskInstance::mlGetKeyedValue", name}, [&] {
            // A task variable wins over a card variable of the same name. The card values are
            // searched only when the task has no such variable.
            if (isName && moTask.moVariables.contains(name))
                return glHandOut(&moTask.moVariables[name], value);
            // An unknown name becomes id 0, and the lookup then ends like that for an id without a
            // value, in S_FALSE. A key that is neither VT_BSTR nor VT_I4 raises E_INVALIDARG.
            const long variableId = isName ? moVault.mlFindVariable(name) : glNumberArgument(key);
            return glHandOut(goFind(moTask.moCardValues, variableId), value);
        });
    }

    STDMETHODIMP mlGetInstanceGuid(BSTR* guid) override
    {
        return mlAnswer({"IZvrTaskInstance::mlGetInstanceGuid"}, guid, [&] { return goAllocBstr(moTask.moGuid); });
    }

    STDMETHODIMP mlGetStatus(long* status) override
    {
        return mlAnswer({"IZvrTaskInstance::mlGetStatus"}, status, [&] { return moTask.mlStatus; });
    }

    STDMETHODIMP mlSetStatus(long status, long result, BSTR message, VARIANT* results, long) override
    {
        // Tests only the array bit, while the body compares the whole type. An array marked
        // VT_ARRAY | VT_RECORD, which the body refuses, is therefore still taken over and
        // released.
        const UniqueArray owned(results && (results->vt & VT_ARRAY) ? results->parray : nullptr);
        return mlServe({"IZvrTaskInstance::mlSetStatus"}, [&] {
            gvRequire(gbMayAddInSet(status), E_INVALIDARG);
            gvRequire(results && (results->vt == VT_EMPTY || results->vt == VT_ARRAY), E_INVALIDARG);
            // An array replaces the results of an earlier call; VT_EMPTY leaves them standing.
            if (results->vt == VT_ARRAY)
            {
                const auto items = goRecordsIn<ZvrResultFileItem>(owned.get());
                moTask.moResults.assign(items.begin(), items.end());
            }
            // Set only after the arguments have passed, so that a refused call changes neither the
            // status nor the list of reports.
            moTask.mlStatus = status;
            moTask.moReports.push_back({status, result, goText(message)});
        });
    }

    STDMETHODIMP mlSetProgressRange(long count, long position, BSTR text) override
    {
        return mlServe({"IZvrTaskInstance::mlSetProgressRange", goText(text)}, [&] {
            mvReport({position, count, goText(text)});
        });
    }

    STDMETHODIMP mlSetProgressPosition(long position, BSTR text) override
    {
        return mlServe({"IZvrTaskInstance::mlSetProgressPosition", goText(text)}, [&] {
            // Carries the range over from the last report: after a range of 10, position 4 is
            // recorded as 4 of 10. Before any report the range is 0.
            mvReport({position, moTask.moProgress.empty() ? 0 : moTask.moProgress.back().mlRange, goText(text)});
        });
    }

private:
    void mvReport(const Progress& progress)
    {
        // Recorded before the callback runs, so that the callback finds the new entry at the end
        // of the list. It runs inside the add-in's call, which waits for it, and an exception from
        // it fails that call while the entry stays.
        moTask.moProgress.push_back(progress);
        if (moTask.moOnProgress)
            moTask.moOnProgress(progress);
    }
};
} // namespace

ComPtr<IZvrTaskConfig> goMakeTaskConfig(Vault& vault, Task& task)
{
    return goMake<TaskConfig>(vault, task);
}

ComPtr<IZvrTaskInstance> goMakeTaskInstance(Vault& vault, Task& task)
{
    return goMake<TaskInstance>(vault, task);
}
} // namespace standin
