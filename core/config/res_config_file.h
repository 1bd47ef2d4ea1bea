// A factory default as a read-only file, laid over the memory of its resource.
#pragma once

#include "framework/file.h"

class WResConfigFile : public CMemFile {
public:
    // Fails when the resource chain has no RT_ZRVUI_CONFIG resource with this ID.
    BOOL OpenResource(UINT id);

    void SetFilePath(const char* path) override { m_strFileName = path; }
    void Write(const void* /*buffer*/, UINT /*count*/) override {}

protected:
    // The memory belongs to the resource's module.
    BYTE* Alloc(SIZE_T /*size*/) override { return nullptr; }
    BYTE* Realloc(BYTE* /*memory*/, SIZE_T /*size*/) override { return nullptr; }
    BYTE* Memcpy(BYTE* /*target*/, const BYTE* /*source*/, SIZE_T /*size*/) override { return nullptr; }
    void Free(BYTE* /*memory*/) override {}
    void GrowFile(SIZE_T /*size*/) override {}
};
