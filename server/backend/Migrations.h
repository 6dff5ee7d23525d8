#pragma once

class PgConnection;

/** Numbered schema changes, applied in order at start-up under an advisory lock so several servers can start at once.
 */
class Migrations {
public:
    /** Applies every migration the database lacks; returns the number applied. Throws PgException. */
    static int apply(PgConnection &conn);
    /** Highest migration number this build knows. */
    static int latestVersion();
};
