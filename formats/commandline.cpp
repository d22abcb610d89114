// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace pp::formats {

namespace {

// The texts of the help and of a usage error, translated under one context. The toolkit's own
// (the usage line, --help and --version, its errors) come with its translation. The toolkit
// lines the help up and wraps it counting characters, not columns: a translation in wide
// characters breaks its lines itself.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::CommandLine)
};

// The options QGuiApplication and QApplication take out of the arguments themselves. They
// are known here only so that they are not refused; they never appear in the help.
void addToolkitOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "title",         "visual"};
    const char* const withoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : withoutValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The help names the program as its users call it. The toolkit names it after the first
// argument once the application object exists, and "<executable_name>" before.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString toolkitName = QCoreApplication::instance()
                                    ? QCoreApplication::arguments().value(0)
                                    : QStringLiteral("<executable_name>");
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const QString given = usage.arg(toolkitName);
    if (text.startsWith(given)) {
        text.replace(0, given.size(), usage.arg(QStringLiteral("parapara")));
    }
    return text;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform xcb" is one option with a value, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Texts::tr("Makes and plays flip-book animations from pictures.\n"
                  "Pictures and folders named here become the animation (a folder gives its "
                  "pictures in name order); a package list file (*.kfm) is loaded with its "
                  "rate."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    //: The arguments' name in the help, a placeholder in capitals. Wide characters here push
    //: its description out of line, as the help counts characters.
    parser.addPositionalArgument(Texts::tr("FILE|FOLDER"),
                                 Texts::tr("Pictures (BMP, GIF, JPEG, PNG), folders of "
                                           "pictures, or one package list file."),
                                 //: The arguments in the usage line: any number of them.
                                 Texts::tr("[FILE|FOLDER…]"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        Texts::tr("Writes the pictures named into OUT and ends, without a window: an animated "
                  "GIF (.gif), WebP (.webp) or PNG (.png), or an MP4 (.mp4) or WebM (.webm) "
                  "video, by OUT's extension."),
        //: The value of --export in the help, the file written; its description names it. Wide
        //: characters here push its description out of line, as the help counts characters.
        Texts::tr("OUT"));
    const QCommandLineOption rateOption(
        QStringLiteral("rate"),
        Texts::tr("Frames per second of the exported animation: 1, 5, 10 or 24 (default: the "
                  "package's rate, else 1)."),
        QStringLiteral("1|5|10|24"));
    const QCommandLineOption loopOption(
        QStringLiteral("loop"),
        Texts::tr("The exported animation repeats for ever (default: it plays once); a video's "
                  "player decides that itself."));
    parser.addOption(exportOption);
    parser.addOption(rateOption);
    parser.addOption(loopOption);
    addToolkitOptions(parser);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::UsageError;
        result.text = parser.errorText() + u'\n' + helpText(parser);
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = helpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QCoreApplication::applicationName() + u' ' +
                      QCoreApplication::applicationVersion() + u'\n';
        return result;
    }
    result.inputs = parser.positionalArguments();
    if (parser.isSet(exportOption)) {
        result.action = CommandLine::Action::Export;
        result.exportPath = parser.value(exportOption);
        if (parser.isSet(rateOption)) {
            bool number = false;
            const int rate = parser.value(rateOption).toInt(&number);
            result.rate = number ? rate : 0;
        }
        result.loop = parser.isSet(loopOption);
    } else if (parser.isSet(rateOption) || parser.isSet(loopOption)) {
        result.action = CommandLine::Action::UsageError;
        result.text = Texts::tr("--rate and --loop go with --export.") + u'\n' + helpText(parser);
    }
    return result;
}

}  // namespace pp::formats
