#pragma once

#include "core/task/TaskValues.h"
#include "ui/common/StrWndDlg.h"

#include <vector>

/// The base of a print task's setup pages. A page is created, then loaded.
class CPrintPageDlg : public CStrWndDlg
{
public:
    /// Shows what was read, and returns the first failure or else the last answer. A value of no use is raised.
    HRESULT mlLoad(IUnknown* task);

    /// Returns the first write that fails. S_FALSE, with nothing written, when the input is refused or the window is
    /// gone; mbReadInput tells that beforehand.
    HRESULT mlSave(IUnknown* task);

protected:
    /// Reads variables into fields. An absent variable leaves its field as it is.
    class Reader
    {
    public:
        explicit Reader(IUnknown* task) : moTask(task) {}

        /// Without this, nothing more is read after a read that has failed.
        void mvReadPastFailures() { mbReadsPastFailures = true; }

        void mvRead(const std::wstring& name, bool& field);
        void mvRead(const std::wstring& name, int& field);
        void mvRead(const std::wstring& name, float& field);
        void mvRead(const std::wstring& name, std::wstring& field);

        HRESULT mlGetResult() const { return mlResult; }

    private:
        template <class Field, class Convert>
        void mvReadAs(const std::wstring& name, Field& field, Convert convert);

        IUnknown* moTask;
        HRESULT mlResult = S_OK;
        bool mbReadsPastFailures = false;
    };

    struct Variable
    {
        Variable(std::wstring name, bool value) : moName(std::move(name)), moValue(value) {}
        Variable(std::wstring name, int value) : moName(std::move(name)), moValue(static_cast<long>(value)) {}
        Variable(std::wstring name, float value) : moName(std::move(name)), moValue(value) {}
        Variable(std::wstring name, const std::wstring& value) : moName(std::move(name)), moValue(goTextVariant(value))
        {
        }

        std::wstring moName;
        _variant_t moValue;
    };

    using CStrWndDlg::CStrWndDlg;

    virtual void mvReadVariables(Reader& reader) = 0;

    /// In the order of their writing.
    virtual std::vector<Variable> moGetVariables() const = 0;

    /// Enables the controls that the checked buttons call for: at the start, after loading and after every click.
    virtual void mvUpdateControls() {}

    void mvOnInitDialog() override;
    void mvOnCommand(int id, int code) override;
};
