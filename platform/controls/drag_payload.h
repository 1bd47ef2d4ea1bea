// Drags whose data is a plain record with pointers into this process.
//
// Another instance of the host offers the same formats, and may even have its objects at the same addresses.
// So a payload is believed only when it is the very one that this process is dragging.
#pragma once

#include <optional>
#include <span>
#include <type_traits>

#include "controls/api.h"
#include "framework/drag_drop.h"

template <class T>
concept DragPayload = std::is_trivially_copyable_v<T>;

template <DragPayload Payload>
void CachePayload(COleDataSource& source, CLIPFORMAT format, const Payload& payload) {
    source.CacheGlobalData(format, CopyToGlobal({reinterpret_cast<const BYTE*>(&payload), sizeof payload}));
}

// Fills `payload` when the data is that of this process's running drag, and has just that size.
ZRVCTL_API bool ReadOwnPayloadBytes(const COleDataObject* data, CLIPFORMAT format, std::span<BYTE> payload);

template <DragPayload Payload>
std::optional<Payload> ReadOwnPayload(const COleDataObject* data, CLIPFORMAT format) {
    Payload payload{};
    if (!ReadOwnPayloadBytes(data, format, {reinterpret_cast<BYTE*>(&payload), sizeof payload}))
        return std::nullopt;
    return payload;
}
