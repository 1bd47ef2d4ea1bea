#include "controls/drag_payload.h"

#include <algorithm>

bool ReadOwnPayloadBytes(const COleDataObject* data, CLIPFORMAT format, std::span<BYTE> payload) {
    const COleDataSource* running = COleDataSource::GetRunningDrag();
    if (!data || !running) return false;
    const auto own = COleDataObject(running->GetDataObject()).GetGlobalBytes(format);
    if (!own || own->size() != payload.size() || data->GetGlobalBytes(format) != own) return false;
    std::ranges::copy(*own, payload.begin());
    return true;
}
