#pragma once

#include "ui/common/FileDetailsRow.h"
#include "ui/common/StrWndDlg.h"
#include "ui/common/VListCtrl.h"

/// The page that lists the files of a task instance. When they cannot be read the list stays empty.
class CFileDetailsPageDlg : public CStrWndDlg
{
public:
    /// A finished convert or print task shows what became of its files; any other shows what was selected.
    CFileDetailsPageDlg(IZvrVault5* vault, IZvrTaskInstance* instance, e_taskKind kind, bool finished);
    ~CFileDetailsPageDlg() override;

protected:
    virtual void mvUpdateLayout();

    void mvExchangeData(DataExchange& exchange) override;
    void mvInitControls() override;
    void mvOnSize() override;
    void mvOnDestroy() override;

private:
    /// The list's header, which tells of every change of a column's width.
    class ColumnHeader final : public Window
    {
    public:
        explicit ColumnHeader(const CFileDetailsPageDlg& page) : moPage(page) {}

    private:
        std::optional<LRESULT> moOnReflectedNotify(NMHDR& notification) override;
        const CFileDetailsPageDlg& moPage;
    };

    enum class Persist
    {
        Load,
        Save
    };

    void mvAddColumns();
    void mvFillList();
    HRESULT mlReadFiles(std::vector<ZvrManager::File>& files) const;
    void mvPersistColumnWidths(Persist direction) const;

    ComPtr<IZvrTaskInstance> moInstance;
    ComPtr<IZvrVault5> moVault;
    e_taskKind mlKind;
    bool mbFinished;
    DetailsLayout moColumnLayout;
    VListCtrl moList;
    ColumnHeader moHeader{*this}; ///< Watched once the stored widths are set.
};
