/*
 * Checks that classes can be created by name, that the kind test follows bases across modules, and
 * that creation answers null where it is impossible.
 */
#include "framework/object.h"

#include <gtest/gtest.h>

#include "framework/file.h"

namespace {

// Its base lives in another module.
class ScratchFile : public CMemFile {
    DECLARE_SERIAL(ScratchFile);

protected:
    // The constructor is protected, so the tests obtain an object through the class record.
    ScratchFile() = default;
};

IMPLEMENT_SERIAL(ScratchFile, CMemFile, 9);

TEST(RuntimeClass, CreatesByNameAndKnowsBasesInOtherModules) {
    const CRuntimeClass* const record = CRuntimeClass::FromName("ScratchFile");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_wSchema, 9U);

    const std::unique_ptr<CFile> file = record->Create<CFile>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetRuntimeClass(), RUNTIME_CLASS(ScratchFile));
    EXPECT_TRUE(file->IsKindOf(RUNTIME_CLASS(CFile)));
    // Kinship runs one way: a base object is not of the derived kind.
    EXPECT_FALSE(CMemFile().IsKindOf(record));
    EXPECT_FALSE(file->IsKindOf(nullptr));
}

TEST(RuntimeClass, AnswersNullForWhatItCannotCreate) {
    struct Unrelated : CObject {};
    // The name is known and creation works, but the requested type does not fit the object.
    EXPECT_EQ(RUNTIME_CLASS(ScratchFile)->Create<Unrelated>(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CFile)->CreateObject(), nullptr);

    { const CRuntimeClass unloaded("Unloaded", 0, nullptr, nullptr); }
    // The record was destroyed at the end of its block, so its name must no longer be found.
    EXPECT_EQ(CRuntimeClass::FromName("Unloaded"), nullptr);
}

}  // namespace
