#pragma once

/** The desktop's sound settings (volume control), when one is installed. */
class DesktopSoundSettings {
public:
    /** Starts the first sound settings program found (on PATH, then by desktop file); false when there is none. */
    static bool open();
};
