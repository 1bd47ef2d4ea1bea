// Links a source of data to the views that show it. Neither side owns the other, and either may be
// deleted first, even in the middle of an update. What a hint means is up to the source.
#pragma once

#include <memory>
#include <vector>

#include "controls/api.h"
#include "framework/scoped.h"

class WLinkCtrlDataView;

class ZRVCTL_API WLinkCtrlDataSrc : NonCopyable {
public:
    virtual ~WLinkCtrlDataSrc();

    // Takes the view away from any other source.
    void AddView(WLinkCtrlDataView& view);
    void RemoveView(WLinkCtrlDataView& view);

    // The view that has been linked the longest, or null.
    WLinkCtrlDataView* GetFirstView() const;

    // Calls UpdateView of every view but `sender`, in the order of linking.
    void UpdateAllViews(DWORD hint, const WLinkCtrlDataView* sender = nullptr);

private:
    friend class WLinkCtrlDataView;

    using Views = std::vector<WLinkCtrlDataView*>;

    // Shared with the updates under way, which may outlive the source.
    std::shared_ptr<Views> m_views = std::make_shared<Views>();
};

class ZRVCTL_API WLinkCtrlDataView {
public:
    explicit WLinkCtrlDataView(WLinkCtrlDataSrc* source = nullptr);
    WLinkCtrlDataView(const WLinkCtrlDataView&) = delete;
    WLinkCtrlDataView& operator=(const WLinkCtrlDataView&) = delete;
    virtual ~WLinkCtrlDataView();

    // Null unlinks the view.
    void SetDataSource(WLinkCtrlDataSrc* source);
    WLinkCtrlDataSrc* GetDataSource() const { return m_source; }

    // The source has changed.
    virtual BOOL UpdateView(DWORD /*hint*/) { return TRUE; }

    // The view has changed. An override writes to the source and then calls this, which tells the other
    // views. FALSE without a source.
    virtual BOOL UpdateDataSrc(DWORD hint);

    // Whether this view's own change is being passed on to the others.
    BOOL IsUpdateInProgress() const { return *m_updating; }

private:
    WLinkCtrlDataSrc* m_source = nullptr;

    // Shared with the update under way, which may outlive the view.
    std::shared_ptr<bool> m_updating = std::make_shared<bool>(false);
};
