// A view: the pane of a frame that shows a document. Commands that it does not handle go to the document.
#pragma once

#include "framework/window.h"

class CDocument;

// A view is made by its frame, and deletes itself when its window is destroyed.
class ZRVFW_API CView : public CWnd {
    DECLARE_DYNAMIC(CView);

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_document; }

    // Called once the document has its contents, before the view is first shown.
    virtual void OnInitialUpdate();
    // Called when the document has changed. Repaints the view.
    virtual void OnUpdate(CView* sender);
    virtual void OnDraw(CDC* dc) = 0;

    BOOL OnCmdMsg(RoutedMessage& message) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void PostNcDestroy() override;

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    DECLARE_MESSAGE_MAP();

private:
    friend class CDocument;

    CDocument* m_document = nullptr;
};
