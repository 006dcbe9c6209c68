#include "PreviewFollower.h"

#include "ListBoxView.h"
#include "PathMapping.h"
#include "PreviewLoader.h"
#include "PreviewPane.h"
#include "TextForms.h"

namespace {

// Keys repeat every 30 to 50 ms while held, and a person pressing a key
// again after looking at a picture takes longer than this: a move this soon
// after the last one is part of a run.
constexpr int kRunGapMs = 150;
// A run's entry is decoded once the selection has stayed on it this long;
// short, since the last one of a run waits for it as well.
constexpr int kRunSettleMs = 60;

PreviewResult LoadPass(const PreviewJob& job, PreviewDecoder::Pass pass)
{
    switch (pass) {
    case PreviewDecoder::Pass::Quick:
        return LoadQuickPreview(job);
    case PreviewDecoder::Pass::Sharp:
        return LoadPreview(job);
    }
    return {};
}

}  // namespace

PreviewFollower::PreviewFollower(QObject* parent, PreviewDecoder::Load load)
    : QObject(parent), m_decoder(load ? std::move(load) : PreviewDecoder::Load(LoadPass))
{
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, [this] { Refresh(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(kRunSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { RequestWanted(); });
    connect(&m_decoder, &PreviewDecoder::decoded, this,
            [this](const PreviewJob& job, const PreviewResult& result) { ShowResult(job, result); });
}

PreviewFollower::~PreviewFollower()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_decoder.Cancel();
    m_decoder.ClearCache();
}

void PreviewFollower::Follow(ListBoxView* list, std::function<const FolderHandle&()> folder)
{
    m_list = list;
    m_folder = std::move(folder);
    if (!list)
        return;
    // Every change reaches here at most once per turn of the event loop, so a
    // handler that moves the selection twice asks for one file.
    auto schedule = [this] { m_refresh.start(0); };
    QAbstractItemModel* model = list->model();
    m_connections << connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, schedule)
                  << connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, schedule)
                  << connect(model, &QAbstractItemModel::modelReset, this, schedule)
                  << connect(model, &QAbstractItemModel::rowsInserted, this, schedule)
                  << connect(model, &QAbstractItemModel::rowsRemoved, this, schedule)
                  << connect(model, &QAbstractItemModel::dataChanged, this, schedule);
    m_refresh.start(0);
}

void PreviewFollower::AddPane(PreviewPane* pane)
{
    m_panes.emplace_back(pane);
    if (m_wanted && m_showsWanted)
        pane->Show(NameOf(*m_wanted), m_shown);
    else if (m_wanted)
        pane->ShowPending(NameOf(*m_wanted));
    // A pane larger than the box so far asks for its own decode; a smaller
    // one shows the picture there is.
    m_refresh.start(0);
}

std::vector<PreviewPane*> PreviewFollower::Panes() const
{
    std::vector<PreviewPane*> panes;
    for (const QPointer<PreviewPane>& pane : m_panes) {
        if (pane)
            panes.push_back(pane.data());
    }
    return panes;
}

QSize PreviewFollower::Box()
{
    for (PreviewPane* pane : Panes())
        m_box = m_box.expandedTo(pane->DeviceBox());
    return m_box.isValid() ? m_box : QSize(1, 1);
}

QString PreviewFollower::NameOf(const PreviewJob& job) const
{
    return QString::fromStdString(DisplayUtf8(job.name, job.lean));
}

// A new folder gets a handle of its own, and what was decoded in the old one
// goes: an entry of the same name there is another file.
void PreviewFollower::HoldListFolder()
{
    static const FolderHandle kNone;
    const FolderHandle& listed = m_folder ? m_folder() : kNone;
    if (m_heldFolder && m_heldFolder->IsSameFolder(listed))
        return;
    m_heldFolder = listed.HoldsFolder() ? std::make_shared<const FolderHandle>(listed) : nullptr;
    m_decoder.Cancel();
    m_decoder.ClearCache();
}

std::optional<PreviewJob> PreviewFollower::JobFor(int row) const
{
    FileList& list = m_list->List();
    if (row < 0 || row >= list.GetCount())
        return std::nullopt;
    const CString name = list.GetText(row);
    return PreviewJob{m_heldFolder, name.Bytes(), m_box, name.Lean()};
}

void PreviewFollower::Refresh()
{
    if (!m_list)
        return;
    FileList& list = m_list->List();
    const int row = list.GetCurSel();
    HoldListFolder();
    Box();
    const std::optional<PreviewJob> job = JobFor(row);
    if (!job) {
        m_settle.stop();
        m_decoder.Cancel();
        ShowBlank();
        return;
    }
    if (m_wanted == job)
        return;
    const bool passing = m_lastMove.isValid() && m_lastMove.elapsed() < kRunGapMs;
    m_lastMove.start();
    m_settle.stop();
    m_wanted = job;
    ShowPending();
    if (!job->KnowsFolder() || HoldsBackslash(CString::FromBytes(job->name, job->lean))) {
        m_decoder.Cancel();
        PreviewResult result;
        result.failure = PreviewFailure::Unnamable;
        ShowResult(*job, result);
        return;
    }
    // Entries a held key passes through are not decoded. One decoded ahead
    // shows, but the one after it waits for the run to end: preparing it
    // at once would decode every entry of a run the decoder keeps pace with.
    if (passing) {
        if (m_decoder.Holds(*job))
            m_decoder.Request(*job, std::nullopt);
        else
            m_decoder.Cancel();
        m_settle.start();
        return;
    }
    RequestWanted();
}

void PreviewFollower::RequestWanted()
{
    if (!m_list || !m_wanted)
        return;
    FileList& list = m_list->List();
    const int row = list.GetCurSel();
    // After the last entry the walk goes back to the first.
    const int count = list.GetCount();
    std::optional<PreviewJob> next = count > 1 && row >= 0 ? JobFor((row + 1) % count) : std::nullopt;
    if (next && HoldsBackslash(CString::FromBytes(next->name, next->lean)))
        next.reset();
    m_decoder.Request(*m_wanted, next);
}

void PreviewFollower::ShowBlank()
{
    m_wanted.reset();
    m_showsWanted = false;
    m_shown = PreviewResult();
    for (PreviewPane* pane : Panes())
        pane->ShowBlank();
}

void PreviewFollower::ShowPending()
{
    m_showsWanted = false;
    m_shown = PreviewResult();
    for (PreviewPane* pane : Panes())
        pane->ShowPending(NameOf(*m_wanted));
}

// Only the wanted file's result is shown; a decoder's answer for any other
// file, however it came to be delivered, leaves the panes as they are.
void PreviewFollower::ShowResult(const PreviewJob& job, const PreviewResult& result)
{
    if (!m_wanted || !(*m_wanted == job))
        return;
    m_showsWanted = !result.preliminary;
    m_shown = result;
    for (PreviewPane* pane : Panes())
        pane->Show(NameOf(job), result);
}
