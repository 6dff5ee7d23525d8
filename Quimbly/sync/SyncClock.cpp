/*
 * Holds one flag that every caller shares, set directly or through a guard.
 */
#include "SyncClock.h"

namespace {
bool applyingRemote = false;
}

bool SyncClock::isApplyingRemote()
{
    return applyingRemote;
}

void SyncClock::setApplyingRemote(bool applying)
{
    applyingRemote = applying;
}

SyncClock::ApplyingRemoteScope::ApplyingRemoteScope()
    : m_previous(applyingRemote)
{
    applyingRemote = true;
}

SyncClock::ApplyingRemoteScope::~ApplyingRemoteScope()
{
    // With nested guards, the flag stays set until the outermost ends.
    applyingRemote = m_previous;
}
