// The Play screen's session work, each against the plainest comparable work in the same run:
// loading a guided session against the bare word query of its selection, one word's script
// against loading the word itself, and stepping through words that play nothing against reading
// one word's record.
#include "BenchDataFolder.h"
#include "BenchSizes.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnPlayDriver.h"
#include "learn/MyLearnPlayLoader.h"
#include "learn/MyLearnPlayScript.h"
#include "learn/MyLearnProperties.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "mp3/MyPlayMp3Interface.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/VirtualScheduler.h"
#include "util/Date.h"
#include "util/MyDataStore.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using bench::Clock;
using bench::secondsSince;

const MyModuleCategorySubCategory ownList(u"CUSTOM"_s, u"L1"_s, u"Words"_s, {});

QString wordOf(int64_t i) { return u"word%1"_s.arg(i); }
QString codeOf(int64_t i) { return *MyLearnUtil::generateWordCode(wordOf(i), u"szo%1"_s.arg(i)); }

// An own list of n words, knownPercent of them known and shown ten days ago.
void ownWords(bench::DataFolder &folder, int64_t n, int64_t knownPercent)
{
    MySysDataDbSQL &db = folder.db();
    db.setLearnCategory(u"CUSTOM"_s, u"L1"_s, nullptr);
    const Date longAgo(Date().millisecondsSinceEpoch() - 10LL * 24 * 3600 * 1000);
    db.runInTransaction([&] {
        for (int64_t i = 0; i < n; ++i) {
            MyLearnUtil::saveCustomCategoryItem(u"L1"_s, i, {}, codeOf(i), wordOf(i), u"szo%1"_s.arg(i), {}, {}, {});
            if (i % 100 >= knownPercent)
                continue;
            MySysDataDbSQL::LearnWordValues values;
            values.displayed = 3;
            values.displayedDate = values.knownDate = longAgo;
            db.setLearnWord2(u"CUSTOM"_s, codeOf(i), values, longAgo, 0, 0);
        }
    });
}

std::shared_ptr<MyLearnProperties> sessionOf(const QString &mode)
{
    auto session = std::make_shared<MyLearnProperties>();
    session->moduleCategorySubCategory = ownList;
    session->fillParametersFromSavedParameters(mode);
    return session;
}

// --- guided load

void BM_GuidedLoad(benchmark::State &state)
{
    bench::DataFolder folder;
    ownWords(folder, state.range(0), state.range(1));
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        const auto session = sessionOf(u"LEARN"_s);
        auto start = Clock::now();
        benchmark::DoNotOptimize(MyLearnPlayLoader::load(*session, true).wordCodes.size());
        ours += secondsSince(start);
        start = Clock::now();
        benchmark::DoNotOptimize(
            folder.db().getLearnWords3(ownList, std::nullopt, MyLearnWordStates{}, true, 0)->getRowCount());
        baseline += secondsSince(start);
    }
    state.counters["ratio"] = ours / baseline;
    state.counters["baseline_ms"] = baseline * 1000 / double(state.iterations());
}
BENCHMARK(BM_GuidedLoad)
    ->ArgsProduct({bench::sizes({1000, 10000, 30000}, 200), {30, 90}})
    ->Unit(benchmark::kMillisecond);

// --- one word's script

void BM_WordScript(benchmark::State &state)
{
    bench::DataFolder folder;
    ownWords(folder, 1, 0);
    VirtualScheduler &scheduler = installVirtualScheduler();
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    const auto session = sessionOf(u"LEARN"_s);
    session->langEn = u"en"_s;
    session->langHu = u"hu"_s;
    const auto player = std::make_shared<MyPlayMp3>(nullptr, u".b1"_s, u".b2"_s);
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        MyWordData loaded(codeOf(0));
        loaded.initFull();
        baseline += secondsSince(start);
        start = Clock::now();
        MyWordData word(codeOf(0));
        word.withBr = true;
        word.initFull();
        player->operationV.removeAllElements();
        MyLearnPlayScript(*session, word).appendLearnScript(*player, false);
        benchmark::DoNotOptimize(player->operationV.size());
        ours += secondsSince(start);
    }
    state.counters["ratio"] = ours / baseline;
    state.counters["baseline_us"] = baseline * 1e6 / double(state.iterations());
}
BENCHMARK(BM_WordScript)->Unit(benchmark::kMicrosecond);

// --- stepping through words that play nothing

// The Play screen's stepping without its window: each word is loaded and gets the example
// self-check, which an own word without examples leaves empty.
class SilentScreen : public MyLearnPlayDriver::Host, public MyPlayMp3Interface {
public:
    SilentScreen(int64_t n) : session_(sessionOf(u"CHECKEXAMPLE"_s))
    {
        for (int64_t i = 0; i < n; ++i) {
            codes.add(codeOf(i));
            inputs.wordCodeV->add(Value(codeOf(i)));
        }
        session_->withGame5 = session_->withRepeat5 = false;
    }
    MyLearnProperties &session() override { return *session_; }
    MyPlayMp3 &player() override { return *player_; }
    int64_t &curPlayItemIndex() override { return index; }
    bool &previousRequested() override { return previous; }
    const MyVector<QString> &wordCodes() override { return codes; }
    bool takeStepToNextWord() override { return true; }
    bool fillCurPlayList(int64_t i) override
    {
        word = inputs.getMyWordData(i);
        word->withBr = true;
        word->initFull();
        player_->operationV.add(Value(u"ADD_OPERATION_EXAMPLE_CHECK_IF_NECESSARY"_s));
        return true;
    }
    void rePlay() override { ended = true; }
    void noMoreWords() override { ended = true; }
    void fillCurProgressBar() override {}
    void startPlayPlus() override {}
    void pausePlayPlus() override {}
    void stopPlayPlus() override {}
    void playNextPlus() override
    {
        if (ended)
            return;
        if (player_->operationV.empty()) {
            driver.loadNext();
            return;
        }
        player_->operationV.removeAt(0);
        player_->addOperationVAtStart(MyLearnPlayScript(*session_, *word).exampleCheckItems(true));
        player_->playNext();
    }

    std::shared_ptr<MyLearnProperties> session_;
    std::shared_ptr<MyPlayMp3> player_ = std::make_shared<MyPlayMp3>(this, u".b1"_s, u".b2"_s);
    MyLearnPlayDriver driver{*this};
    MyLearnPanelInputs inputs;
    MyVector<QString> codes;
    std::shared_ptr<MyWordData> word;
    int64_t index = -1;
    bool previous = false;
    bool ended = false;
};

void BM_SilentSteps(benchmark::State &state)
{
    const int64_t n = state.range(0);
    bench::DataFolder folder;
    ownWords(folder, n, 0);
    VirtualScheduler &scheduler = installVirtualScheduler();
    installFakeAudio(scheduler);
    installFakeSpeech(scheduler);
    double ours = 0, baseline = 0;
    MyLearnPanelInputs inputs;
    for (int64_t i = 0; i < n; ++i)
        inputs.wordCodeV->add(Value(codeOf(i)));
    for (auto _ : state) {
        SilentScreen screen(n);
        auto start = Clock::now();
        screen.player_->startAndPlayNext();
        scheduler.runDue();
        ours += secondsSince(start) / double(n);
        if (!screen.ended)
            state.SkipWithError("the session did not reach its end");
        start = Clock::now();
        for (int64_t i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(inputs.getMyWordData(i % n));
        baseline += secondsSince(start) / 200;
    }
    state.counters["ratio"] = ours / baseline;
    state.counters["baseline_us"] = baseline * 1e6 / double(state.iterations());
}
BENCHMARK(BM_SilentSteps)->Arg(bench::sizes({10000}, 300).front())->Unit(benchmark::kMillisecond);

} // namespace
