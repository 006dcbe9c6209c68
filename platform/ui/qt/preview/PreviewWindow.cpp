#include "PreviewWindow.h"

#include "ListBoxView.h"
#include "PathMapping.h"
#include "PreviewCanvas.h"
#include "PreviewLoader.h"
#include "PreviewPlacement.h"
#include "PreviewTexts.h"
#include "TextForms.h"
#include "UnfocusedWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The window's shape: as tall as its owner, a little wider than tall.
constexpr double kWidthPerHeight = 1.15;
// Resizing asks for a new decode once the size has settled.
constexpr int kResizeSettleMs = 120;
// Keys repeat every 30 to 50 ms while held, and a person pressing a key
// again after looking at a picture takes longer than this: a move this soon
// after the last one is part of a run.
constexpr int kRunGapMs = 150;
// A run's entry is decoded once the selection has stayed on it this long;
// short, since the last one of a run waits for it as well.
constexpr int kRunSettleMs = 60;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* owner, std::function<void()> closed)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::CustomizeWindowHint),
      m_closed(std::move(closed)),
      m_decoder(LoadPreview)
{
    setWindowTitle(PreviewTexts::Title());
    m_unfocused = new UnfocusedWindow(*this, [this] { return WorkingWindow(); });
    setFocusPolicy(Qt::NoFocus);
    if (owner)
        setFont(owner->font());

    m_canvas = new PreviewCanvas(this);
    m_info = new QLabel(this);
    m_info->setTextFormat(Qt::PlainText);
    m_info->setFocusPolicy(Qt::NoFocus);
    // Two lines always, the name and the facts: the picture area keeps its
    // size whatever is shown, so a picture decoded ahead fits when it comes.
    m_info->setWordWrap(false);
    m_info->setFixedHeight(m_info->fontMetrics().lineSpacing() * 2 + 2);
    m_info->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_info);

    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, [this] { Refresh(); });
    m_settle.setSingleShot(true);
    m_settle.setInterval(kRunSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { RequestWanted(); });
    connect(&m_decoder, &PreviewDecoder::decoded, this, [this](const PreviewResult& result) { ShowResult(result); });
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::Follow(ListBoxView* list, std::function<const FolderHandle&()> folder)
{
    StopFollowing();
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

void PreviewWindow::StopFollowing()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_list = nullptr;
    m_heldFolder.reset();
    m_refresh.stop();
    m_settle.stop();
    m_decoder.Cancel();
    m_decoder.ClearCache();
    ShowBlank();
}

void PreviewWindow::ShowBeside()
{
    QWidget* owner = parentWidget();
    if (owner) {
        const QRect ownerFrame = owner->frameGeometry();
        const QMargins frame(owner->geometry().left() - ownerFrame.left(), owner->geometry().top() - ownerFrame.top(),
                             ownerFrame.right() - owner->geometry().right(),
                             ownerFrame.bottom() - owner->geometry().bottom());
        const int height = owner->geometry().height();
        const QSize client(static_cast<int>(height * kWidthPerHeight), height);
        const QScreen* screen = owner->screen();
        const QRect workArea = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), client * 3);
        const QRect place = PlaceBeside(ownerFrame, workArea, client.grownBy(frame));
        resize(place.size().shrunkBy(frame));
        move(place.topLeft());
    }
    m_unfocused->Show();
}

QString PreviewWindow::InfoText() const
{
    return m_info->text();
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    StopFollowing();
    if (m_closed)
        QMetaObject::invokeMethod(this, [closed = m_closed] { closed(); }, Qt::QueuedConnection);
}

QWidget* PreviewWindow::WorkingWindow() const
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parentWidget();
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_list)
        m_refresh.start(kResizeSettleMs);
}

// A new folder gets a handle of its own, and what was decoded in the old one
// goes: an entry of the same name there is another file.
void PreviewWindow::HoldListFolder()
{
    static const FolderHandle kNone;
    const FolderHandle& listed = m_folder ? m_folder() : kNone;
    if (m_heldFolder && m_heldFolder->IsSameFolder(listed))
        return;
    m_heldFolder = listed.HoldsFolder() ? std::make_shared<const FolderHandle>(listed) : nullptr;
    m_decoder.Cancel();
    m_decoder.ClearCache();
}

std::optional<PreviewJob> PreviewWindow::JobFor(int row) const
{
    FileList& list = m_list->List();
    if (row < 0 || row >= list.GetCount())
        return std::nullopt;
    const CString name = list.GetText(row);
    return PreviewJob{m_heldFolder, name.Bytes(), m_canvas->DeviceBox(), name.Lean()};
}

void PreviewWindow::Refresh()
{
    if (!m_list || !isVisible())
        return;
    FileList& list = m_list->List();
    const int row = list.GetCurSel();
    HoldListFolder();
    const std::optional<PreviewJob> job = JobFor(row);
    if (!job) {
        m_wanted.reset();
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
    m_showsWanted = false;
    m_info->setText(QString::fromStdString(DisplayUtf8(job->name, job->lean)));
    if (!job->KnowsFolder() || HoldsBackslash(CString::FromBytes(job->name, job->lean))) {
        m_decoder.Cancel();
        PreviewResult result;
        result.reason = PreviewTexts::Unnamable();
        ShowResult(result);
        return;
    }
    // Entries a held key passes through are not decoded; the picture of
    // one passed is not shown under this one's name meanwhile.
    if (passing && !m_decoder.Holds(*job)) {
        m_decoder.Cancel();
        m_canvas->ShowBlank();
        m_settle.start();
        return;
    }
    RequestWanted();
}

void PreviewWindow::RequestWanted()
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

void PreviewWindow::ShowBlank()
{
    m_wanted.reset();
    m_showsWanted = false;
    m_canvas->ShowBlank();
    m_info->clear();
}

void PreviewWindow::ShowResult(const PreviewResult& result)
{
    if (!m_wanted)
        return;
    m_showsWanted = true;
    m_canvas->Show(result);
    m_info->setText(QString::fromStdString(DisplayUtf8(m_wanted->name, m_wanted->lean)) + u'\n' +
                    result.facts.join(QStringLiteral("  ·  ")));
}
