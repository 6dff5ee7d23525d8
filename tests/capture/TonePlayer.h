/*
 * Fills a mono 48 kHz float stream with a sine from PulseAudio's write callback until stop() is
 * called. The caller's thread creates and tears down the stream under the mainloop lock, while the
 * callback computes samples on the mainloop's own thread. The connection is borrowed and must
 * outlive the player, because the destructor locks its loop through stop().
 */
#pragma once

// Plays a sine tone from this very process into a sink, the way the app's own sounds reach the device.

#include "PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <cmath>
#include <numbers>
#include <vector>

class TonePlayer {
public:
    TonePlayer(PulseConnection &connection, float frequency, float amplitude)
        : m_connection(connection)
        , m_frequency(frequency)
        , m_amplitude(amplitude)
    {
    }
    ~TonePlayer() { stop(); }

    bool start(const QString &sink)
    {
        if (!m_connection.connectToServer())
            return false;
        m_connection.lockLoop();
        const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, 48000, 1 };
        m_stream = pa_stream_new(m_connection.context(), "tone", &spec, nullptr);
        pa_stream_set_write_callback(m_stream, &TonePlayer::write, this);
        pa_stream_set_state_callback(
            m_stream,
            [](pa_stream *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); },
            m_connection.mainloop());
        const QByteArray name = sink.toUtf8();
        bool ok
            = pa_stream_connect_playback(m_stream, name.constData(), nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) >= 0;
        // The state is checked before each wait, and the wait gives up the lock while it sleeps,
        // so the state callback can run and signal. A failed stream ends the loop with false;
        // m_stream stays set for stop() to release.
        while (ok && pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
                ok = false;
            else
                pa_threaded_mainloop_wait(m_connection.mainloop());
        }
        m_connection.unlockLoop();
        return ok;
    }

    void stop()
    {
        if (!m_stream)
            return;
        m_connection.lockLoop();
        // Callbacks go first, so disconnecting cannot call back into this player.
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
        m_connection.unlockLoop();
    }

private:
    static void write(pa_stream *stream, size_t bytes, void *userdata)
    {
        auto *self = static_cast<TonePlayer *>(userdata);
        std::vector<float> buffer(bytes / sizeof(float));
        for (float &sample : buffer) {
            sample = self->m_amplitude
                * float(std::sin(2 * std::numbers::pi * self->m_frequency * self->m_phase / 48000.0));
            // The phase runs on across callbacks, so the sine has no jump where two buffers meet.
            ++self->m_phase;
        }
        pa_stream_write(stream, buffer.data(), buffer.size() * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
    }

    PulseConnection &m_connection;
    float m_frequency;
    float m_amplitude;
    pa_stream *m_stream = nullptr;
    quint64 m_phase = 0;
};
