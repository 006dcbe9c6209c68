#include "PlatformSetUp.h"

#include "DialogUnits.h"
#include "LargeBlockRelease.h"
#include "MenuBarStyle.h"
#include "RealModalLoop.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <string>

CString ProgramNameFrom(const char* argv0)
{
    std::string path = argv0 ? argv0 : "";
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos)
        path = path.substr(slash + 1);
    const size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        path = path.substr(0, dot);
    return CString::FromBytes(path);
}

void SetUpPlatform(QApplication& app)
{
    SetUpLargeBlockRelease();
    app.setStyle(new MenuBarStyle);
    // The windows are Japanese whatever the locale, so the toolkit's own
    // texts (OK, Cancel, the file dialogs) are too.
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);

    // The toolkit's own windows (message boxes, the file dialogs) in the main
    // window's 11 points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(FontPixelSize(11, screen ? qRound(screen->logicalDotsPerInchY()) : 96));
    app.setFont(font);
    app.setQuitOnLastWindowClosed(false);
    SetModalLoop(std::make_unique<RealModalLoop>());
}
