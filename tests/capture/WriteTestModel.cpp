// Writes the tests' tiny random-weight Whisper model to a file, so the app can be tried without downloading the
// real one: quimbly --speech-model <file>. What it recognises is nonsense, but every step of a recording runs.
#include "WhisperTestModel.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: write_test_speech_model <file>\n";
        return 2;
    }
    if (const QString error = WhisperTestModel::write(arguments.at(1), WhisperTestModel::tiny()); !error.isEmpty()) {
        err << "write_test_speech_model: " << error << '\n';
        return 1;
    }
    return 0;
}
