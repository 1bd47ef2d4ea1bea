#include "controls/tool_tips.h"

LRESULT AnswerToolTipQuery(WPARAM question, LPARAM query, bool tipsOn,
                           const std::function<int(CPoint)>& toolAt,
                           const std::function<CString(int tool)>& textOf) {
    auto* record = reinterpret_cast<ToolTipQuery*>(query);
    if (!record) return FALSE;
    switch (question) {
        case kToolTipWanted:
            if (tipsOn) record->flags |= kToolTipsOn;
            return TRUE;
        case kToolTipHitTest: record->tool = toolAt(record->point); return TRUE;
        case kToolTipText:
            if (record->text && record->textSize > 0)
                lstrcpyn(record->text, textOf(record->tool), record->textSize);
            return TRUE;
        default: return FALSE;
    }
}
