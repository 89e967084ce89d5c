#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class UiContext;

// The splash screen: a window titled "Splash Screen" with a progress indicator while the start-up
// chain runs (data folder, settings, window), and the failure's text in red when a step fails.
// A failed start stays on the splash and is written to the error log.
class SplashApp {
public:
    explicit SplashApp(std::function<void()> onInitialized);
    ~SplashApp();

    QWidget &window() const { return *m_window; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }

    // Starts the chain and returns at once; onInitialized runs at its end.
    void initState();

    static constexpr const char *title = "Splash Screen";

private:
    QCoro::Task<> initializeAppAsync();
    void build();
    // For a damaged system database: a box that puts the file aside (its name gets the date) and
    // starts again with a new one, or quits.
    void offerNewDatabase(const QString &damagedPath);

    std::function<void()> m_onInitialized;
    std::unique_ptr<QWidget> m_window;
    std::shared_ptr<UiContext> m_context;
    std::optional<QString> m_errorMessage;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Makes the context current, points the error log into the data folder, initialises the
// settings and restores the window.
QCoro::Task<> initAppPre(std::shared_ptr<UiContext> context);
// Puts the main window in place of the splash and schedules the start tasks.
void runMainApp();
// Shows the splash and starts the chain that ends in runMainApp.
void startSplashApp();
// The splash while it stands; null once the main window has replaced it.
SplashApp *currentSplashApp();
// Ends the program's main window and splash (tests, between starts).
void closeMainApp();
