// Saves a picture of the main window with a feed open and one of its posts
// shown, for looking at the program where there is no screen. Run through
// tools/screenshot.sh, which says what each option shows; --help lists them.

#include "document/RSSEditDoc.h"
#include "editor/HyperlinkDlg.h"
#include "shell/LocationOpener.h"
#include "shell/MoveFeedDialog.h"
#include "editor/RSSEditView.h"
#include "panes/BarPostDetails.h"
#include "panes/BarRssItems.h"
#include "panes/ChaptersDlg.h"
#include "panes/FeedPropertiesWnd.h"
#include "shell/ChildFrame.h"
#include "engine/HelpWindow.h"
#include "shell/CommandTable.h"
#include "shell/CreateFeedPage.h"
#include "shell/DocManager.h"
#include "shell/MainFrame.h"
#include "shell/Appearance.h"
#include "shell/FeedPublishing.h"
#include "shell/PreferencesDialog.h"
#include "shell/PublishProgress.h"
#include "shell/PublishSettingsDialog.h"
#include "shell/SpareEditorPage.h"
#include "shell/TidrelApp.h"
#include "engine/HtmlEngineView.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTcpServer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QMenu>
#include <QPainter>
#include <QWebEngineView>
#include "shell/MenuTip.h"
#include <QCommandLineParser>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>

namespace {

// Runs the event loop until the view has shown its page, or the time is up.
bool waitForPage(CRSSEditView *view, int timeoutMs)
{
    // A page loaded ahead may be ready before anyone listens.
    if (view->engine()->isReady())
        return true;
    QEventLoop loop;
    bool ready = false;
    QObject::connect(view, &CRSSEditView::pageReady, &loop, [&] {
        ready = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return ready;
}

// Lets the engine paint what it was given.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window with the File menu open on its Open item and that item's tip,
// as the screen shows them: menu and tip are windows of their own.
QPixmap menuTipPicture(CMainFrame &frame)
{
    QMenu *file = frame.menu(QStringLiteral("File"));
    file->popup(frame.mapToGlobal(QPoint(4, 24)));
    settle(300);
    file->setActiveAction(frame.action(ID_FILE_OPEN));
    settle(CMenuTip::kDelayMs + 400);
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    for (QWidget *window : {static_cast<QWidget *>(file), frame.menuTip()->tipWindow()}) {
        if (window->isVisible())
            painter.drawPixmap(frame.mapFromGlobal(window->pos()), window->grab());
    }
    return picture;
}

// A dialog as the screen shows it, once it has drawn itself.
QPixmap dialogPicture(QDialog &dialog)
{
    dialog.show();
    settle(500);
    return dialog.grab();
}

QPixmap pagePicture(QWidget *window, QWebEngineView *page)
{
    window->show();
    QEventLoop loop;
    QObject::connect(page, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    settle(1000);
    return window->grab();
}

// The Publish Settings dialog's example: "" SFTP with a key file, "-s3"
// S3-compatible storage, "-webdav" a WebDAV share over HTTPS.
PublishTarget publishTargetExample(const QString &kind)
{
    PublishTarget target;
    target.mediaBaseUrl = QStringLiteral("https://example.org/media/");
    if (kind == QLatin1String("-s3")) {
        target.destination = QStringLiteral("s3://s3.eu-central-1.amazonaws.com/example-podcast/show/?region=eu-central-1&acl=public-read");
        target.userName = QStringLiteral("AKIAIOSFODNN7EXAMPLE");
        target.mediaBaseUrl = QStringLiteral("https://example-podcast.s3.eu-central-1.amazonaws.com/show/");
    } else if (kind == QLatin1String("-webdav")) {
        target.destination = QStringLiteral("davs://cloud.example.org/remote.php/dav/files/editor/podcast/");
        target.userName = QStringLiteral("editor");
    } else {
        target.destination = QStringLiteral("sftp://example.org/var/www/feed.xml");
        target.userName = QStringLiteral("editor");
        target.sshAuth = PublishTarget::SshKeyFile;
        target.keyFile = QStringLiteral("/home/editor/.ssh/id_ed25519");
    }
    return target;
}

} // namespace

int main(int argc, char *argv[])
{
    // Keep the user's recent files and settings out of it.
    QStandardPaths::setTestModeEnabled(true);
    CTidrelApp::prepareProcess();
    QApplication app(argc, argv);
    CTidrelApp::initInstance();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a PNG of the Tidrel main window."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("feed"), QStringLiteral("Feed file to open; may be repeated."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("new"), QStringLiteral("Create a new feed, as File New does.")});
    parser.addOption({QStringLiteral("post"), QStringLiteral("Index of the post to show."), QStringLiteral("index"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"), QStringLiteral("1280x800")});
    parser.addOption({QStringLiteral("filter"), QStringLiteral("Text to type into the posts filter box."), QStringLiteral("text")});
    parser.addOption({QStringLiteral("rename"), QStringLiteral("Start renaming the current post.")});
    parser.addOption({QStringLiteral("tile"), QStringLiteral("Arrange the feed windows side by side.")});
    parser.addOption({QStringLiteral("dark"), QStringLiteral("The program's dark colours.")});
    parser.addOption({QStringLiteral("close"), QStringLiteral("Close the feeds again, for the start page.")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Check the feed (F7): the Problems pane shows.")});
    parser.addOption({QStringLiteral("focus"), QStringLiteral("Give the keyboard focus to the widget of this object name, as Tab does."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("show"), QStringLiteral("create-feed, menu-tip, help, post-details[-GROUP], chapters, feed-properties[-PAGE[/PAGE]], publish-settings[-s3|-webdav], publish-progress, open-location, move-feed, preferences or hyperlink."), QStringLiteral("what")});
    parser.process(app);
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (!parser.isSet(QStringLiteral("out")) || width <= 0 || height <= 0) {
        std::fprintf(stderr, "tidrel_screenshot: --out FILE is required, and --size takes WIDTHxHEIGHT\n");
        return 2;
    }

    CAppearance appearance;
    appearance.start();
    if (parser.isSet(QStringLiteral("dark")))
        appearance.setChosenScheme(CColorSchemeWatcher::Dark);

    CMainFrame frame;
    frame.resize(width, height);
    frame.show();

    if (parser.isSet(QStringLiteral("feed")) || parser.isSet(QStringLiteral("new"))) {
        // The feed opens as from a window at rest: into the editor page it
        // has loaded ahead.
        QEventLoop resting;
        QTimer restCheck;
        QObject::connect(&restCheck, &QTimer::timeout, &resting, [&] {
            const CHtmlEngineView *spare = frame.sparePage()->page();
            if (spare && spare->isReady())
                resting.quit();
        });
        restCheck.start(50);
        QTimer::singleShot(30000, &resting, &QEventLoop::quit);
        resting.exec();
        CChildFrame *child = nullptr;
        if (parser.isSet(QStringLiteral("new")))
            child = frame.documents()->newDocument();
        for (const QString &feed : parser.values(QStringLiteral("feed"))) {
            // A feed that does not open brings up a message box, which is
            // then the picture.
            bool messageSaved = false;
            QTimer::singleShot(1500, &app, [&] {
                if (QWidget *box = QApplication::activeModalWidget()) {
                    messageSaved = box->grab().save(parser.value(QStringLiteral("out")));
                    box->close();
                }
            });
            // The feed is read on a worker thread; the window is the picture
            // once it is in.
            QPointer<CChildFrame> opening = frame.documents()->openDocument(feed);
            QEventLoop reading;
            QObject::connect(frame.documents(), &CDocManager::documentOpened, &reading, &QEventLoop::quit);
            QObject::connect(frame.documents(), &CDocManager::openFailed, &reading, &QEventLoop::quit);
            if (opening && opening->isOpening())
                reading.exec();
            child = opening;
            if (!child && messageSaved) {
                std::printf("%s (the message box)\n", qPrintable(parser.value(QStringLiteral("out"))));
                return 0;
            }
            if (!child)
                break;
            if (!waitForPage(child->view(), 15000))
                std::fprintf(stderr, "tidrel_screenshot: the editor page did not get ready\n");
        }
        if (!child) {
            std::fprintf(stderr, "tidrel_screenshot: the feed does not open\n");
            return 1;
        }
        if (parser.isSet(QStringLiteral("tile")))
            frame.executeCommand(ID_WINDOW_TILE);
        const int post = parser.value(QStringLiteral("post")).toInt();
        if (post != child->document()->currentPost()) {
            child->document()->selection()->select(post);
            waitForPage(child->view(), 3000);
        }
        if (parser.isSet(QStringLiteral("filter"))) {
            frame.executeCommand(ID_FILTERING);
            settle(200);
            if (QLineEdit *box = child->postsBar()->filterBox()) {
                QTest::keyClicks(box, parser.value(QStringLiteral("filter")));
                settle(1800); // the filter applies after a quiet second
            }
        }
        if (parser.isSet(QStringLiteral("check"))) {
            frame.executeCommand(ID_FEED_CHECK);
            if (!QTest::qWaitFor([child] { return !child->checkSummary().isEmpty(); }, 15000))
                qWarning("The check did not end within 15 s; the picture shows it unfinished.");
        }
        if (parser.isSet(QStringLiteral("rename"))) {
            frame.executeCommand(ID_POST_RENAME);
            settle(300); // the rename field grows after a moment
        }
    }
    if (parser.isSet(QStringLiteral("close"))) {
        // A new feed counts as changed; the picture wants no question.
        for (CChildFrame *child : frame.documents()->frames())
            child->document()->undoStack()->setClean();
        frame.documents()->closeAllDocuments();
    }
    if (parser.isSet(QStringLiteral("focus"))) {
        frame.activateWindow();
        if (auto *target = frame.findChild<QWidget *>(parser.value(QStringLiteral("focus"))))
            target->setFocus(Qt::TabFocusReason);
    }
    settle(1000);

    const QString show = parser.value(QStringLiteral("show"));
    QPixmap picture;
    if (show == QLatin1String("menu-tip")) {
        picture = menuTipPicture(frame);
    } else if (show == QLatin1String("create-feed")) {
        // Looks for the page now and then; the page's own loops must run
        // in between.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &frame, [&picture, &poll] {
            if (QWidget *page = QApplication::activeModalWidget()) {
                poll.stop();
                settle(1000);
                picture = page->grab();
                page->close();
            }
        });
        poll.start(100);
        NewFeedParams params;
        RunCreateFeedPage(&frame, &params);
    } else if (show.startsWith(QLatin1String("feed-properties")) && frame.activeChildFrame()) {
        // "feed-properties-podcast" shows the Podcast page, and so on;
        // "feed-properties-podcast/index" the Podcast page's Index page.
        CFeedPropertiesWnd *window = frame.activeChildFrame()->showProperties();
        const QStringList pages = show.mid(int(qstrlen("feed-properties-"))).split(QLatin1Char('/'));
        const auto pick = [](QTabWidget *tabs, const QString &page) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!page.isEmpty() && tabs->tabText(tab).remove(QLatin1Char('&')).startsWith(page, Qt::CaseInsensitive)) {
                    tabs->setCurrentIndex(tab);
                    return;
                }
            }
        };
        pick(window->tabs(), pages.value(0));
        if (pages.size() > 1)
            pick(window->podcastTabs(), pages.value(1));
        settle(500);
        picture = window->grab();
        // Where it stands on the screen, which the picture does not show.
        const QRect placed = window->frameGeometry();
        const QRect room = window->screen()->availableGeometry();
        std::printf("Feed Properties at %d,%d %dx%d on a %dx%d screen\n", placed.x(), placed.y(), placed.width(),
                    placed.height(), room.width(), room.height());
    } else if (show.startsWith(QLatin1String("post-details")) && frame.activeChildFrame()) {
        CBarPostDetails *details = frame.activeChildFrame()->detailsBar();
        if (!details->isVisible())
            frame.executeCommand(ID_VIEW_POST_DETAILS);
        settle(800);
        // "post-details-transcripts" scrolls the pane to the group of that title.
        const QString group = show.mid(int(qstrlen("post-details-")));
        auto *area = qobject_cast<QScrollArea *>(details->widget());
        for (QGroupBox *box : details->findChildren<QGroupBox *>()) {
            if (area && !group.isEmpty() && box->title().remove(QLatin1Char('&')).startsWith(group, Qt::CaseInsensitive)) {
                area->verticalScrollBar()->setValue(box->mapTo(area->widget(), QPoint()).y());
                break;
            }
        }
        settle(300);
        picture = frame.grab();
    } else if (show == QLatin1String("chapters") && frame.activeChildFrame()) {
        // The chapters editor of the post shown, as Post Details opens it.
        CBarPostDetails *details = frame.activeChildFrame()->detailsBar();
        details->editChapters();
        settle(500);
        if (auto *dialog = details->findChild<CChaptersDlg *>())
            picture = dialog->grab();
    } else if (show == QLatin1String("help")) {
        frame.executeCommand(ID_HELP_GUIDE);
        picture = pagePicture(frame.helpWindow(), frame.helpWindow()->view());
    } else if (show.startsWith(QLatin1String("publish-settings"))) {
        CPublishSettingsDialog dialog(QStringLiteral("feed.xml"), &frame);
        dialog.setAnimated(false);
        dialog.setTarget(publishTargetExample(show.mid(int(qstrlen("publish-settings")))), QStringLiteral("passphrase"));
        picture = dialogPicture(dialog);
    } else if (show == QLatin1String("open-location")) {
        // A server that takes the request and never answers keeps the
        // progress window up; the download ends, cancelled, with the program.
        QTcpServer silent;
        silent.listen(QHostAddress::LocalHost);
        frame.locationOpener()->open(QStringLiteral("http://127.0.0.1:%1/shows/harbour/feed.xml").arg(silent.serverPort()));
        settle(800);
        if (QProgressDialog *progress = frame.locationOpener()->progressDialog())
            picture = progress->grab();
    } else if (show == QLatin1String("move-feed")) {
        CMoveFeedDialog dialog(QStringLiteral("https://old-host.example.org/shows/harbour/feed.xml"), &frame);
        if (auto *address = dialog.findChildren<QLineEdit *>().value(1))
            address->setText(QStringLiteral("https://example.org/harbour/feed.xml"));
        picture = dialogPicture(dialog);
    } else if (show == QLatin1String("preferences")) {
        CPreferencesDialog dialog(&frame);
        dialog.setAnimated(false);
        picture = dialogPicture(dialog);
    } else if (show == QLatin1String("hyperlink")) {
        HyperlinkInfo link;
        link.url = QStringLiteral("https://example.org/2024/05/spring-episode.html");
        link.text = QStringLiteral("the spring episode");
        CHyperlinkDlg dialog(link, true, &frame);
        dialog.setAnimated(false);
        picture = dialogPicture(dialog);
    } else if (show == QLatin1String("publish-progress")) {
        // The window's own progress display, as a publishing drives it.
        CPublishProgress *progress = frame.publishing()->progress();
        progress->start(QStringLiteral("sftp://example.org/var/www/feed.xml"));
        progress->setProgress(2'400'000, 5'100'000, 1, 3);
        progress->show();
        settle(300);
        picture = frame.grab();
    } else {
        picture = frame.grab();
    }
    const QString out = parser.value(QStringLiteral("out"));
    if (!picture.save(out)) {
        std::fprintf(stderr, "tidrel_screenshot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
