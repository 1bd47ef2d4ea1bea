// The document: a drawing with its history, and the commands that change it.
#pragma once

#include <functional>

#include "framework/document.h"
#include "model/history.h"

class SketchDocument : public CDocument {
    DECLARE_DYNCREATE(SketchDocument);

public:
    const Drawing& GetDrawing() const { return m_history.Present(); }
    const Shape* GetSelection() const { return GetDrawing().Selection(); }
    // Replaces the drawing and forgets its history.
    void Reset(Drawing drawing);

    // Every change goes through here, and becomes one step of undo.
    void Edit(const std::function<void(Drawing&)>& change);
    // The same for the selected shape; nothing happens without one.
    void EditSelection(const std::function<void(Shape&)>& change);

    // The style of the selection, or else that of new shapes. The setters change both.
    const ShapeStyle& GetStyle() const;
    void SetFill(Paint paint);
    void SetOutline(Paint paint);
    void SetLineWidth(int width);

    void DeleteContents() override;
    void Serialize(CArchive& archive) override;
    void SetPathName(const char* path) override;

    DECLARE_MESSAGE_MAP();

private:
    void ShowChange();
    void ChangeStyle(const std::function<void(ShapeStyle&)>& change);

    void OnUndo();
    void OnRedo();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDelete();
    void OnDuplicate();
    void OnEditText();
    void OnArrange(UINT id);
    void OnFill(UINT id);
    void OnOutline(UINT id);
    void OnLineWidth(UINT id);

    void OnUpdateUndo(CCmdUI* ui);
    void OnUpdateRedo(CCmdUI* ui);
    void OnUpdatePaste(CCmdUI* ui);
    void OnUpdateNeedsSelection(CCmdUI* ui);
    void OnUpdateEditText(CCmdUI* ui);
    void OnUpdateArrange(CCmdUI* ui);
    void OnUpdateFill(CCmdUI* ui);
    void OnUpdateOutline(CCmdUI* ui);
    void OnUpdateLineWidth(CCmdUI* ui);

    History m_history;
};

// The document of the active window, or null.
SketchDocument* ActiveDocument();
