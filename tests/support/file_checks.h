// What every configuration file must hold to, checked the same way for each: damage of any kind gives the
// file's fall-back, a failed save loses nothing, a loaded file is saved again as it was, and both builds
// write and read the same bytes.
//
// A test gives its file as a StoredFileKind:
//
//     TEST_F(MenuFileKind, AFailedSaveLosesNothing) { CheckFailedSaves(*this); }
//
// With ZRVUI_GOLDEN_FOLDER set to a folder, CheckGoldenFile writes there what the library saves, as the new
// golden file of its kind.
#pragma once

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/config/config_archive.h"
#include "framework/file.h"
#include "support/bytes.h"

#include <psapi.h>

class StoredFileKind {
public:
    virtual ~StoredFileKind() = default;

    virtual CString StoredPath() const = 0;
    // Loads the file, or its absence, as the host does, and describes what the user then sees.
    virtual std::string LoadStored() = 0;
    // Whether the last load gave the file's fall-back.
    virtual bool FellBack() const = 0;
    // Marks everything changed and saves. The saver's answer, or nothing for a saver without one.
    virtual std::optional<bool> SaveStored() = 0;
};

// For a file whose every load makes and destroys windows, which takes some milliseconds.
constexpr int kWindowsMutations = 600;

struct DamageChecks {
    int mutations = 1000;
    unsigned seed = 12;
    bool resavedAsLoaded = true;
};

namespace file_checks {

inline SIZE_T PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakPagefileUsage;
}

inline bool Exists(const char* path) {
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

// Loads `bytes` as the stored file. What loads must be something that the saver can write, and with
// `resavedAsLoaded` that loads as it was.
inline void LoadDamaged(StoredFileKind& kind, const Bytes& bytes, bool mustFallBack, bool resavedAsLoaded) {
    WriteFileBytes(kind.StoredPath(), bytes);
    const std::string loaded = kind.LoadStored();
    if (mustFallBack) {
        EXPECT_TRUE(kind.FellBack()) << loaded;
    } else if (!kind.FellBack()) {
        EXPECT_NE(kind.SaveStored(), std::optional(false)) << loaded;
        if (resavedAsLoaded) {
            EXPECT_EQ(kind.LoadStored(), loaded) << "what loaded was not saved as it was";
        }
    }
}

// Saves the state, and answers the file and what it loads as.
inline std::pair<Bytes, std::string> SaveWhole(StoredFileKind& kind) {
    EXPECT_NE(kind.SaveStored(), std::optional(false));
    Bytes whole = ReadFileBytes(kind.StoredPath());
    std::string loaded = kind.LoadStored();
    EXPECT_FALSE(kind.FellBack()) << "the saved file must load";
    return {std::move(whole), std::move(loaded)};
}

}  // namespace file_checks

// The saved file cut at every length gives the fall-back.
inline void CheckCuts(StoredFileKind& kind) {
    const auto [whole, loaded] = file_checks::SaveWhole(kind);
    for (std::size_t length = 0; length < whole.size() && !testing::Test::HasFailure(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        file_checks::LoadDamaged(kind, Bytes(whole.begin(), whole.begin() + length), true, false);
    }
    WriteFileBytes(kind.StoredPath(), whole);
    EXPECT_EQ(kind.LoadStored(), loaded);
}

// Seeded changes of a few bytes either load, and then are saved as they loaded, or give the fall-back.
// Nothing crashes, hangs or allocates without bound.
inline void CheckMutations(StoredFileKind& kind, const DamageChecks& checks = {}) {
    const auto [whole, loaded] = file_checks::SaveWhole(kind);
    const SIZE_T memoryBefore = file_checks::PeakMemory();
    ASSERT_GT(memoryBefore, 0U) << "the memory must be measured";
    std::mt19937 random(checks.seed);
    std::uniform_int_distribution<std::size_t> position(0, whole.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> count(1, 4);
    for (int mutation = 0; mutation < checks.mutations && !testing::Test::HasFailure(); ++mutation) {
        Bytes bytes = whole;
        std::string changes;
        for (int left = count(random); left > 0; --left) {
            const std::size_t at = position(random);
            bytes[at] = static_cast<BYTE>(byte(random));
            changes += " " + std::to_string(at) + "=" + std::to_string(bytes[at]);
        }
        SCOPED_TRACE("mutation " + std::to_string(mutation) + ":" + changes);
        file_checks::LoadDamaged(kind, bytes, false, checks.resavedAsLoaded);
    }

    constexpr SIZE_T kGenerousGrowth = 64 << 20;
    EXPECT_LT(file_checks::PeakMemory(), memoryBefore + kGenerousGrowth);
    WriteFileBytes(kind.StoredPath(), whole);
    EXPECT_EQ(kind.LoadStored(), loaded);
}

// Each step of a save fails in turn: the previous file stays as it was, with nothing beside it, the user is
// told once, and a saver that has an answer says FALSE. Without a failure the save then goes through, and
// silently. The kind is also the test, which counts the message boxes.
template <class Test>
void CheckFailedSaves(Test& test) {
    StoredFileKind& kind = test;
    const CString path = kind.StoredPath();
    const Bytes previous = Text("the previous file");
    int steps = 0;
    for (int step = 0;; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        WriteFileBytes(path, previous);
        const std::size_t boxesBefore = test.MessageBoxes().size();
        FailConfigWriteStep(step);
        const std::optional<bool> saved = kind.SaveStored();
        const bool failed = step < CountConfigWriteSteps();
        FailConfigWriteStep(-1);
        const std::size_t boxes = test.MessageBoxes().size() - boxesBefore;
        if (!failed) {
            EXPECT_NE(saved, std::optional(false));
            EXPECT_NE(ReadFileBytes(path), previous);
            EXPECT_EQ(boxes, 0U);
            break;
        }
        ++steps;
        EXPECT_NE(saved, std::optional(true));
        EXPECT_EQ(ReadFileBytes(path), previous);
        EXPECT_FALSE(file_checks::Exists(path + ".new"));
        EXPECT_EQ(boxes, 1U) << "one failure, one message";
    }
    // Opening, a write, flushing, closing and the replacement.
    EXPECT_GE(steps, 5);
}

enum class Resaved { SameBytes, SameState };

// A file that was saved and loaded is saved again with the same bytes, or at least as the same state.
inline void CheckSavedAgainAsLoaded(StoredFileKind& kind, Resaved resaved = Resaved::SameBytes) {
    ASSERT_NE(kind.SaveStored(), std::optional(false));
    const Bytes first = ReadFileBytes(kind.StoredPath());
    const std::string loaded = kind.LoadStored();
    ASSERT_FALSE(kind.FellBack());
    ASSERT_NE(kind.SaveStored(), std::optional(false));
    if (resaved == Resaved::SameBytes) {
        EXPECT_EQ(ReadFileBytes(kind.StoredPath()), first);
    }
    EXPECT_EQ(kind.LoadStored(), loaded);
}

// The library writes exactly the golden bytes from the state that they were made from, and loads them as
// that state. Each build checks the same bytes, so each reads the other's files.
inline void CheckGoldenFile(StoredFileKind& kind, UINT goldenResource) {
    ASSERT_NE(kind.SaveStored(), std::optional(false));
    const Bytes saved = ReadFileBytes(kind.StoredPath());
    const std::string state = kind.LoadStored();

    const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(goldenResource), RT_RCDATA);
    ASSERT_NE(resource, nullptr);
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const Bytes golden(data, data + SizeofResource(nullptr, resource));
    EXPECT_EQ(saved, golden);
    if (const char* folder = std::getenv("ZRVUI_GOLDEN_FOLDER"))
        WriteFileBytes(FormatText("%s\\%u.bin", folder, goldenResource), saved);

    WriteFileBytes(kind.StoredPath(), golden);
    EXPECT_EQ(kind.LoadStored(), state);
    EXPECT_FALSE(kind.FellBack());
}
