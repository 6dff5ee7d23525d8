#pragma once

#include <memory>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;
struct pa_stream;

/**
 * Gives a libpulse handle back. A context or stream loses its callbacks first, so nothing reaches its owner once
 * it is gone; they must be released with the loop lock held, the loop itself without it.
 */
struct PulseRelease {
    void operator()(pa_threaded_mainloop *loop) const;
    void operator()(pa_context *context) const;
    /** A request still waiting for its answer is cancelled: its callback would write into a finished wait. */
    void operator()(pa_operation *operation) const;
    void operator()(pa_stream *stream) const;
};

/** Sole owner of one libpulse handle. */
template <typename Handle> using PulseHandle = std::unique_ptr<Handle, PulseRelease>;
