// The docking file against the checks that every configuration file passes.
#include "support/file_checks.h"
#include "support/golden_files.h"
#include "tests/docking/dockers/docker_host.h"

namespace {

// A docker on the left, a group of two pages on the right and a floating docker.
class DockerFileKind : public DockerTest, public StoredFileKind {
protected:
    void Arrange() {
        Add(1, kDockBarLeft);
        Add<LayoutPageA>(3, kDockBarRight);
        Add<LayoutPageB>(4, kDockBarRight);
        Add(5, kDockBarFloating, {300, 200});
    }

    CString StoredPath() const override { return ConfigPath("dcks"); }

    // The fall-back is a refusal: the layout as it was for a refused header, and none for a damaged body.
    std::string LoadStored() override {
        const std::string before = Describe();
        m_loaded = m_docking.LoadDockingConfiguration();
        PumpMessages();
        const std::string after = Describe();
        m_fellBack = !m_loaded && (after == before || CountedDocker::alive == 0);
        return after;
    }

    bool FellBack() const override { return m_fellBack; }

    std::optional<bool> SaveStored() override { return m_docking.SaveDockingConfiguration() != FALSE; }

    // Each bar's lines, and where each shown docker is.
    std::string Describe() const {
        std::string text;
        for (int position = 0; position < kDockBarCount; ++position) {
            const auto side = static_cast<DockBarPos>(position);
            text += std::to_string(position) + ": " + Lines(side) + "\n";
            for (WZorvaDockObj* docker : Bar(side).GetDockers()) {
                if (!docker->GetDockHwnd()) continue;
                const CRect rect = docker->GetDockWindow()->GetWindowRect();
                text += FormatText(" %d at %d,%d,%d,%d", docker->GetID(), rect.left, rect.top, rect.right,
                                   rect.bottom)
                            .Str();
            }
            text += "\n";
        }
        return text;
    }

    bool m_loaded = false;
    bool m_fellBack = false;
};

TEST_F(DockerFileKind, EveryCutGivesARefusal) {
    Arrange();
    CheckCuts(*this);
}

TEST_F(DockerFileKind, MutationsLoadOrGiveARefusal) {
    Arrange();
    CheckMutations(*this, {.mutations = kWindowsMutations});
}

TEST_F(DockerFileKind, AFailedSaveLosesNothing) {
    Arrange();
    CheckFailedSaves(*this);
}

TEST_F(DockerFileKind, IsSavedAgainAsItWasLoaded) {
    Arrange();
    CheckSavedAgainAsLoaded(*this, Resaved::SameState);
}

TEST_F(DockerFileKind, BothBuildsWriteAndReadTheGoldenFile) {
    Arrange();
    CheckGoldenFile(*this, IDR_GOLDEN_DOCKERS);
}

}  // namespace
