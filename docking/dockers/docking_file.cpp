// The docking file. After the common header come ten sections, each a position, that bar's minimised flag,
// a count and so many dockers. A docker is its record and then whatever its kind stores.
#include <algorithm>
#include <bitset>
#include <utility>

#include "core/config/config_archive.h"
#include "docking/dockers/docker_helpers.h"
#include "zrvui/docking/dock_dialog.h"
#include "zrvui/docking/dock_object.h"
#include "zrvui/docking/dock_page.h"
#include "zrvui/docking/dock_sheet.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"

namespace {

constexpr ConfigFileType kDockingFile{"Docking Config File", "dcks", 0x014E0546, 3};
// Records of earlier versions end before the custom data, the group ID and the reserved number.
constexpr int kFirstVersionWithGroups = 3;

// The order of these rectangles in the file. Storing and loading both follow it, so changing it
// would make existing files load wrongly.
constexpr DockBarPos kStoredLastRects[] = {kDockBarFloating, kDockBarTop, kDockBarLeft, kDockBarRight,
                                           kDockBarBottom};

// No window has a larger coordinate, and sums of these cannot overflow.
constexpr LONG kLargestCoordinate = 0x1FFFF;

DockBarPos ReadPosition(CArchive& archive) {
    const int number = archive.ReadValue<int>();
    // The number later serves as an index into bars, rectangles and the set of loaded sections, so
    // it is checked before the cast.
    if (!IsDockBarPos(number)) throw CArchiveException(CArchiveException::badIndex);
    return static_cast<DockBarPos>(number);
}

CRect ReadRect(CArchive& archive) {
    CRect rect;
    archive >> rect;
    // Checking the least and the greatest of the four covers them all. The limit is 131071, so an
    // edge at -200000 is refused.
    const auto [least, most] = std::minmax({rect.left, rect.top, rect.right, rect.bottom});
    if (least < -kLargestCoordinate || most > kLargestCoordinate)
        throw CArchiveException(CArchiveException::badIndex);
    return rect;
}

}  // namespace

// Records

void WZorvaDockObj::ArchiveObject(CArchive& archive, int version) {
    // Both branches must handle the same fields in the same order, since the file carries no field
    // names.
    archive.IsStoring() ? StoreRecord(archive, version) : LoadRecord(archive, version);
}

void WZorvaDockObj::StoreRecord(CArchive& archive, int version) {
    if (!m_pRTC && !GetDockWindow()) throw CArchiveException(CArchiveException::badClass);
    // Brings the last rectangle of a docked docker up to date before it is stored below.
    if (IsSidePos(m_nDockPos)) RememberPlace();
    CRect current = m_rectCur;
    // A floating docker is stored at the corner where its frame really is, with the size of its
    // current rectangle.
    if (m_pFloatFrame) current.MoveToXY(m_pFloatFrame->GetWindowRect().TopLeft());

    archive.WriteClass(m_pRTC ? *m_pRTC : *GetDockWindow()->GetRuntimeClass());
    archive << m_nID << static_cast<int>(m_nDockPos) << static_cast<int>(m_nPrevDockPos) << m_nDockLine;
    archive << current << m_rectDefaultFloat << m_rectDefaultVert << m_rectDefaultHorz;
    for (const DockBarPos position : kStoredLastRects) archive << m_lastRects[position];
    if (version >= kFirstVersionWithGroups) archive << m_dwCustomData << m_nGroupID << 0;
}

void WZorvaDockObj::LoadRecord(CArchive& archive, int version) {
    m_pRTC = archive.ReadClass();
    archive >> m_nID;
    m_nDockPos = ReadPosition(archive);
    // A hidden previous position is turned into its visible counterpart.
    m_nPrevDockPos = VisiblePos(ReadPosition(archive));
    archive >> m_nDockLine;
    for (CRect* rect : {&m_rectCur, &m_rectDefaultFloat, &m_rectDefaultVert, &m_rectDefaultHorz})
        *rect = ReadRect(archive);
    for (const DockBarPos position : kStoredLastRects) m_lastRects[position] = ReadRect(archive);
    if (version >= kFirstVersionWithGroups) {
        archive >> m_dwCustomData >> m_nGroupID;
        archive.ReadValue<int>();  // Reserved.
    }
}

// Takes over the record's fields, the pointer to the float frame included, but no window.
// LoadSection uses it to fill a newly built docker from the record read ahead of it.
void WZorvaDockObj::CopyObj(const WZorvaDockObj* other) {
    m_pRTC = other->m_pRTC;
    SetDockPos(other->m_nDockPos);
    m_nPrevDockPos = other->m_nPrevDockPos;
    m_nID = other->m_nID;
    SetDockLine(other->m_nDockLine);
    m_rectDefaultFloat = other->m_rectDefaultFloat;
    m_rectDefaultVert = other->m_rectDefaultVert;
    m_rectDefaultHorz = other->m_rectDefaultHorz;
    m_rectCur = other->m_rectCur;
    m_lastRects = other->m_lastRects;
    m_rectMinimized = other->m_rectMinimized;
    m_pFloatFrame = other->m_pFloatFrame;
    m_dwCustomData = other->m_dwCustomData;
    m_nGroupID = other->m_nGroupID;
    // The pages already in this group must carry the ID that the group has just received.
    for (WZorvaDockObj* item : ItemsOf(*this)) item->SetGroupID(m_nGroupID);
}

bool WZorvaDockObj::CreateLoadedWindow(CWnd* parent) {
    // Creating the window may change both, so the loaded rectangles are kept aside and put back
    // afterwards.
    const CRect current = m_rectCur;
    const auto last = m_lastRects;
    if (!CreateDockingObj(parent, nullptr)) return false;
    SetCurRect(current);
    m_lastRects = last;
    return true;
}

// Sections

BOOL WZorvaDockBar::ArchiveDockBar(CArchive& archive, int version) {
    if (archive.IsLoading()) return LoadSection(archive, version);
    // Has no failure to return: one while storing leaves as an exception.
    StoreSection(archive, version);
    return TRUE;
}

void WZorvaDockBar::StoreSection(CArchive& archive, int version) {
    archive << m_bMinimized << GetCount();
    for (WZorvaDockObj* docker : m_dockers) StoreDocker(archive, *docker, version);
}

bool WZorvaDockBar::LoadSection(CArchive& archive, int version) {
    // The flag is read before the position is tested. The other way round, a bar that is not at a
    // side would leave it unread, and everything after it would be misread.
    const bool minimized = archive.ReadValue<BOOL>() && IsSidePos(m_nDockPos);
    for (int left = archive.ReadCount<int>(WZorvaDockObj::kMinRecordSize); left > 0; --left) {
        // The class is known only once the record is read, so the record goes into a plain object
        // first. The real docker is then built from that class and reads what its kind has stored.
        WZorvaDockObj record;
        record.ArchiveObject(archive, version);
        // A docker must belong to the section it stands in, and its class is checked before an
        // object of it is built.
        if (record.GetDockPos() != m_nDockPos || !WZorvaDockingManager::IsDockerClass(record.GetRTC()))
            return false;

        std::unique_ptr<WZorvaDockObj> docker(m_pManager->ConstructDockingObject(record.GetRTC()));
        if (!docker || docker->GetDockingContainer() || !docker->Archive(archive, version)) return false;
        // This run may know none of a group's pages.
        if (docker->IsContainerItem() && docker->GetItemCount() == 0) continue;
        // Comes after Archive, so that the pages a group has just loaded get its ID too.
        docker->CopyObj(&record);
        if (!AdoptLoaded(std::move(docker))) return false;
    }
    RenumberLines();

    m_bMinimized = minimized;
    // Done when all dockers are in the list. Each takes its last rectangle at this position as its
    // minimised one; for a bar that is not minimised the loop runs over an empty list.
    for (WZorvaDockObj* docker : minimized ? m_dockers : DockObjArray()) {
        docker->SetMinimizedRect(docker->m_lastRects[m_nDockPos]);
        docker->SetNewMinimizedState(TRUE);
    }
    UpdateTiling();
    return true;
}

// Owns the docker from the call on, so a failure before release deletes it. Floating dockers get a
// window and go through Float, docked ones become children of the bar. Those of hidden positions
// are listed without a window, and whoever shows them must expect that.
bool WZorvaDockBar::AdoptLoaded(std::unique_ptr<WZorvaDockObj> docker) {
    if (m_nDockPos == kDockBarFloating) {
        const CRect stored = docker->m_rectCur;
        if (!docker->CreateLoadedWindow(m_pMainFrame)) return false;
        // An empty stored rectangle says nothing about size, so the last floating one is then left
        // alone.
        if (!stored.IsRectEmpty()) docker->SetLastRect(kDockBarFloating, stored);
        return Float(*docker.release(), stored.TopLeft());
    }
    if (IsSidePos(m_nDockPos)) {
        if (!docker->CreateLoadedWindow(this)) return false;
        docker->GetDockWindow()->ShowWindow(SW_SHOWNA);
    }
    m_dockers.push_back(docker.release());
    return true;
}

// The file

bool WZorvaDockingManager::IsDockerClass(const CRuntimeClass* runtimeClass) {
    return runtimeClass && (runtimeClass->IsDerivedFrom(RUNTIME_CLASS(WZorvaDockDialog)) ||
                            runtimeClass->IsDerivedFrom(RUNTIME_CLASS(WZorvaDockPPage)) ||
                            runtimeClass->IsDerivedFrom(RUNTIME_CLASS(WZorvaDockPSheet)));
}

BOOL WZorvaDockingManager::SaveDockingConfiguration() {
    // The top bar stands for all of them: InitializeDockingManager leaves either every bar or
    // none.
    if (!GetDockBar(kDockBarTop)) return FALSE;
    return WriteConfigBody(OpenConfigArchive(ConfigMode::Store, kDockingFile), [this](CArchive& archive) {
        for (const auto& bar : m_bars) {
            archive << static_cast<int>(bar->GetDockPos());
            bar->ArchiveDockBar(archive, kDockingFile.version);
        }
    });
}

BOOL WZorvaDockingManager::LoadDockingConfiguration(int /*unused*/) {
    if (!GetDockBar(kDockBarTop)) return FALSE;
    // The file is opened before the present layout is cleared, so a file that cannot be opened
    // leaves the dockers as they are.
    const ConfigArchive source = OpenConfigArchive(ConfigMode::Load, kDockingFile);
    if (!source) return FALSE;

    WZorvaDockObj::SetManager(this);
    ResetDockBarMap();
    if (LoadBars(*source, source.GetVersion())) return TRUE;
    // Removes what was loaded before the failure, so that no half layout remains.
    ResetDockBarMap();
    return FALSE;
}

bool WZorvaDockingManager::LoadBars(CArchive& archive, int version) {
    try {
        // The sections may come in any order, but each position must come exactly once. A repeated
        // one fails, and the loop ends when no position is missing, so the file needs no number of
        // sections.
        for (std::bitset<kDockBarCount> loaded; !loaded.all();) {
            const DockBarPos position = ReadPosition(archive);
            if (loaded[position] || !GetDockBar(position)->ArchiveDockBar(archive, version)) return false;
            loaded.set(position);
        }
        // Damaged or short data surfaces as an exception from the archive, and here it becomes a
        // plain failure.
        return true;
    } catch (const CException&) {
        return false;
    }
}
