#include "framework/callback.h"

#include "framework/app.h"
#include "framework/exception.h"

namespace {

CallbackErrorHandler g_errorHandler;

void Report(const std::exception& error) {
    if (g_errorHandler) return g_errorHandler(error);
    if (dynamic_cast<const CUserException*>(&error)) return;

    // The box pumps messages, and the handler that failed may well fail again meanwhile.
    static bool showing = false;
    if (showing) return;
    const ScopedValue once(showing, true);
    AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(CException());
    }
}

}  // namespace

void SetCallbackErrorHandler(CallbackErrorHandler handler) {
    g_errorHandler = std::move(handler);
}

void ReportCallbackError() noexcept {
    try {
        ReportCurrentException();
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
}
