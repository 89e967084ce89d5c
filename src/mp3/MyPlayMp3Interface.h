#pragma once

// What a page that owns a script player hears from it, in the order the player calls them.
class MyPlayMp3Interface {
public:
    virtual ~MyPlayMp3Interface() = default;
    // Playing starts or resumes.
    virtual void startPlayPlus() = 0;
    // Take and run the head item of the queue.
    virtual void playNextPlus() = 0;
    virtual void pausePlayPlus() = 0;
    virtual void stopPlayPlus() = 0;
};
