#pragma once

#include "platform/com/ComPtr.h"
#include "platform/sdk/Vault.h"
#include "standin/vault/NameMap.h"

#include <functional>
#include <vector>

namespace standin
{
struct SetupPage
{
    std::wstring moTitle;
    HWND mhWindow = nullptr;
    ComPtr<IUnknown> moAddIn;
};

struct MenuCommand
{
    long mlCommandId = 0;
    std::wstring moMenuText{};
    long mlFlags = 0;
    std::wstring moStatusText{};

    bool operator==(const MenuCommand&) const = default;
};

struct StatusReport
{
    long mlStatus = 0;
    HRESULT mlResult = S_OK;
    std::wstring moMessage{};

    bool operator==(const StatusReport&) const = default;
};

struct Progress
{
    long mlPosition = 0;
    long mlRange = 0; ///< the last one set; 0 before that
    std::wstring moText{};

    bool operator==(const Progress&) const = default;
};

/// A new identifier for a task instance, in braces.
std::wstring goNewGuidText();

/// What the host keeps of a task, as it is set up and as an instance of it runs.
struct Task
{
    std::wstring moName = L"Task";
    NameMap<_variant_t> moVariables;
    std::map<long, _variant_t> moCardValues; ///< by the id of the card variable

    long mlFlags = 0;
    std::vector<SetupPage> moPages;
    std::vector<MenuCommand> moMenuCommands;

    std::wstring moGuid = goNewGuidText();
    long mlStatus = ZvrStatus_Running;   ///< set it to ask the add-in to suspend, resume or cancel
    std::vector<StatusReport> moReports; ///< each status that the add-in has set
    std::vector<ZvrResultFileItem> moResults;
    std::vector<Progress> moProgress;
    std::function<void(const Progress&)> moOnProgress;

    /// A variable's value; empty when it is absent.
    _variant_t moGet(const std::wstring& name) const;

    // Each C++ type gives its VARIANT type: VT_I4, VT_BOOL, VT_R8, VT_BSTR.
    void mvSet(const std::wstring& name, int number) { moVariables[name] = static_cast<long>(number); }
    void mvSet(const std::wstring& name, long number) { moVariables[name] = number; }
    void mvSet(const std::wstring& name, bool flag) { moVariables[name] = flag; }
    void mvSet(const std::wstring& name, double number) { moVariables[name] = number; }
    void mvSet(const std::wstring& name, const wchar_t* text) { mvSet(name, std::wstring(text)); }
    void mvSet(const std::wstring& name, const std::wstring& text);

    /// A new instance with this task's name and values.
    Task moNewInstance() const;
};
} // namespace standin
