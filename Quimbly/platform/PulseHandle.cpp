/*
 * Takes libpulse handles down in the order the library needs, ending their activity before giving
 * up the handle itself.
 */
#include "PulseHandle.h"

#include <pulse/pulseaudio.h>

void PulseRelease::operator()(pa_threaded_mainloop *loop) const
{
    // Waits for the loop thread to finish, which it cannot do while the caller holds the lock.
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

void PulseRelease::operator()(pa_context *context) const
{
    // Disconnecting changes the state and would otherwise call back into the owner.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
}

void PulseRelease::operator()(pa_operation *operation) const
{
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
}

void PulseRelease::operator()(pa_stream *stream) const
{
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_overflow_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}
