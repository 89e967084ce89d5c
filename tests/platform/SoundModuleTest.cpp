#include "platform/PlatformRegistry.h"
#include "platform/ProgramModule.h"
#include "platform/SoundModule.h"
#include "util/MyException.h"

#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString builtModule = QStringLiteral(LEXORA_MODULE_DIR "/") + QFileInfo(SoundModule::filePath()).fileName();

// The message of the state error that making a player and an engine raise.
std::pair<QString, QString> creationErrors()
{
    std::pair<QString, QString> messages;
    try {
        PlatformRegistry::createAudioPlayer();
    } catch (const MyStateError &e) {
        messages.first = e.message();
    }
    try {
        PlatformRegistry::createSpeechEngine();
    } catch (const MyStateError &e) {
        messages.second = e.message();
    }
    return messages;
}

// The test program's folder holds no module. A copy of the real one in the current folder must
// not be taken for it.
TEST(SoundModule, IsLookedForOnlyInTheProgramsFolderAndAMissingOneRaisesAnErrorNamingIt)
{
    QTemporaryDir current;
    ASSERT_TRUE(QFile::copy(builtModule, current.filePath(QFileInfo(builtModule).fileName())));
    ProgramModule::setFolder({});
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.path());
    const QString expectedPath = QCoreApplication::applicationDirPath() + u"/"_s + QFileInfo(builtModule).fileName();
    EXPECT_EQ(SoundModule::filePath(), expectedPath);
    const auto [player, engine] = creationErrors();
    QDir::setCurrent(before);
    EXPECT_EQ(player, u"The sound module "_s + expectedPath + u" is missing: sound and speech are off"_s);
    EXPECT_EQ(engine, player);
}

TEST(SoundModule, AFileThatIsNoLoadableModuleRaisesAnError)
{
    QTemporaryDir folder;
    for (const QByteArray &content : {QByteArray("not a library"), QByteArray()}) {
        QFile junk(folder.filePath(QFileInfo(builtModule).fileName()));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(content);
        junk.close();
        ProgramModule::setFolder(folder.path());
        const auto [player, engine] = creationErrors();
        EXPECT_TRUE(player.startsWith(u"The sound module could not be loaded: "_s)) << player.toStdString();
        EXPECT_EQ(engine, player);
    }
}

// The built module (the tests' stand-in for the program's folder): its player reports an unplayable file as an error, and its speech engine
// raises the program's own error across the module.
TEST(SoundModule, TheBuiltModuleMakesAWorkingPlayerAndRaisesTheProgramsErrors)
{
    const std::unique_ptr<AudioPlayer> player = PlatformRegistry::createAudioPlayer();
    ASSERT_TRUE(player);
    int changes = 0;
    player->setListener([&] { ++changes; });
    QTemporaryDir folder;
    player->play(folder.filePath(u"missing.mp3"_s));
    EXPECT_TRUE(spinUntil([&] { return !player->errorText().isEmpty(); })) << "no error for a missing file";
    EXPECT_GT(changes, 0);
    player->release();

    try {
        const std::unique_ptr<SpeechEngine> engine = PlatformRegistry::createSpeechEngine();
        EXPECT_THROW(engine->setLanguage(u"xx_YY"_s), MyStateError);
    } catch (const MyStateError &e) {
        EXPECT_EQ(e.message(), u"No speech engine is installed (speech-dispatcher or flite)"_s);
    }
}

} // namespace
