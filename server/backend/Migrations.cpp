/*
 * Brings a PostgreSQL database up to the newest schema this program carries. The scripts form one
 * ordered list, and public.quimbly_migrations in the database records which version numbers it has
 * received. apply() takes an advisory lock, reads the highest recorded number and runs every later
 * script in a transaction of its own, together with the row that records it. The scripts also set
 * up signalling that works at run time: triggers announce row changes on the channel
 * quimbly_changes and revoked sessions on quimbly_sessions, while row-level security compares each
 * row's user_id with quimbly.uid().
 */
#include "Migrations.h"

#include "PgConnection.h"
#include "ServerLog.h"

#include <QList>

namespace {

// Never edit a migration that has shipped: add a new one.
const QList<const char *> &migrations()
{
    // A script's place is its version, element 0 being version 1, so new scripts go at the end:
    // inserting or reordering would renumber what databases have already recorded. Later scripts
    // build on earlier ones, as script 2 needs the roles and quimbly.uid() of script 1. Each runs
    // inside a transaction, which rules out statements such as CREATE INDEX CONCURRENTLY.
    // quimbly.uid() gives NULL when request.jwt.claim.sub is unset or empty, and a NULL comparison
    // lets no row through. quimbly_anon may SELECT but has no policy, so it reads no rows instead
    // of getting a permission error.
    static const QList<const char *> list = {
        // 1: roles, account tables, claim helper
        R"SQL(
CREATE SCHEMA IF NOT EXISTS quimbly;
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quimbly_anon') THEN
    CREATE ROLE quimbly_anon NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quimbly_authenticated') THEN
    CREATE ROLE quimbly_authenticated NOLOGIN;
  END IF;
END $$;
GRANT quimbly_anon, quimbly_authenticated TO CURRENT_USER;

CREATE TABLE quimbly.users (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  email text NOT NULL UNIQUE,
  user_metadata jsonb NOT NULL DEFAULT '{}',
  created_at timestamptz NOT NULL DEFAULT now(),
  updated_at timestamptz NOT NULL DEFAULT now(),
  email_confirmed_at timestamptz,
  last_sign_in_at timestamptz);
CREATE TABLE quimbly.sessions (
  id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
  user_id uuid NOT NULL REFERENCES quimbly.users ON DELETE CASCADE,
  created_at timestamptz NOT NULL DEFAULT now(),
  revoked_at timestamptz);
CREATE INDEX sessions_user ON quimbly.sessions (user_id);
CREATE TABLE quimbly.refresh_tokens (
  token_hash bytea PRIMARY KEY,
  session_id uuid NOT NULL REFERENCES quimbly.sessions ON DELETE CASCADE,
  user_id uuid NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now(),
  used_at timestamptz);
CREATE INDEX refresh_tokens_session ON quimbly.refresh_tokens (session_id);
CREATE TABLE quimbly.otp_codes (
  email text PRIMARY KEY,
  code_hash bytea NOT NULL,
  salt bytea NOT NULL,
  sent_at timestamptz NOT NULL,
  expires_at timestamptz NOT NULL,
  failed_attempts int NOT NULL DEFAULT 0,
  user_metadata jsonb NOT NULL DEFAULT '{}');

CREATE FUNCTION quimbly.uid() RETURNS uuid LANGUAGE sql STABLE
  AS $$ SELECT nullif(current_setting('request.jwt.claim.sub', true), '')::uuid $$;
REVOKE ALL ON ALL TABLES IN SCHEMA quimbly FROM PUBLIC;
GRANT USAGE ON SCHEMA quimbly TO quimbly_anon, quimbly_authenticated;
GRANT EXECUTE ON FUNCTION quimbly.uid() TO quimbly_anon, quimbly_authenticated;
)SQL",
        // 2: synced tables, one owner per row, enforced by row-level security
        R"SQL(
CREATE TABLE public.notes (
  id uuid PRIMARY KEY,
  user_id uuid NOT NULL DEFAULT quimbly.uid(),
  title text NOT NULL,
  transcript text NOT NULL,
  dialogue jsonb NOT NULL,
  speaker_names jsonb NOT NULL,
  bullets jsonb NOT NULL,
  summary text,
  topics jsonb NOT NULL,
  detected_language text,
  detected_languages jsonb NOT NULL,
  duration_seconds double precision NOT NULL,
  created_at timestamptz NOT NULL,
  updated_at timestamptz NOT NULL,
  deleted_at timestamptz);
CREATE TABLE public.action_items (
  id uuid PRIMARY KEY,
  user_id uuid NOT NULL DEFAULT quimbly.uid(),
  note_id uuid,
  text text NOT NULL,
  is_done boolean NOT NULL,
  status_raw text NOT NULL,
  created_at timestamptz NOT NULL,
  updated_at timestamptz NOT NULL,
  deleted_at timestamptz);
CREATE TABLE public.insights (
  id uuid PRIMARY KEY,
  user_id uuid NOT NULL DEFAULT quimbly.uid(),
  kind_raw text NOT NULL,
  title text NOT NULL,
  detail text NOT NULL,
  note_refs jsonb NOT NULL,
  is_read boolean NOT NULL,
  created_at timestamptz NOT NULL,
  updated_at timestamptz NOT NULL,
  deleted_at timestamptz);
CREATE TABLE public.devices (
  id uuid PRIMARY KEY,
  user_id uuid NOT NULL DEFAULT quimbly.uid(),
  name text NOT NULL,
  platform text NOT NULL,
  model text,
  app_version text,
  last_seen_at timestamptz NOT NULL);
CREATE INDEX notes_user_updated ON public.notes (user_id, updated_at);
CREATE INDEX action_items_user_updated ON public.action_items (user_id, updated_at);
CREATE INDEX insights_user_updated ON public.insights (user_id, updated_at);
CREATE INDEX devices_user ON public.devices (user_id);

DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['notes', 'action_items', 'insights', 'devices'] LOOP
    EXECUTE format('ALTER TABLE public.%I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('ALTER TABLE public.%I FORCE ROW LEVEL SECURITY', t);
    EXECUTE format('CREATE POLICY own_rows ON public.%I TO quimbly_authenticated '
                   'USING (user_id = quimbly.uid()) WITH CHECK (user_id = quimbly.uid())', t);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE ON public.%I TO quimbly_authenticated', t);
    EXECUTE format('GRANT SELECT ON public.%I TO quimbly_anon', t);
  END LOOP;
END $$;
)SQL",
        // 3: every row change is announced to the servers' listeners
        R"SQL(
CREATE TABLE quimbly.realtime_outbox (
  id bigserial PRIMARY KEY,
  payload jsonb NOT NULL,
  created_at timestamptz NOT NULL DEFAULT now());
REVOKE ALL ON quimbly.realtime_outbox FROM PUBLIC;

-- Notifications are limited to 8000 bytes: larger changes are parked in the outbox and only their number is sent.
CREATE FUNCTION quimbly.publish_change() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, quimbly AS $$
DECLARE
  payload jsonb;
  body text;
  ref bigint;
BEGIN
  payload := jsonb_build_object(
    'table', TG_TABLE_NAME,
    'type', TG_OP,
    'user_id', CASE WHEN TG_OP = 'DELETE' THEN OLD.user_id ELSE NEW.user_id END,
    'commit_timestamp', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
    'record', CASE WHEN TG_OP = 'DELETE' THEN '{}'::jsonb ELSE to_jsonb(NEW) END,
    'old_record', CASE WHEN TG_OP = 'INSERT' THEN '{}'::jsonb ELSE jsonb_build_object('id', OLD.id) END);
  body := payload::text;
  IF octet_length(body) > 7000 THEN
    INSERT INTO quimbly.realtime_outbox (payload) VALUES (payload) RETURNING id INTO ref;
    body := jsonb_build_object('ref', ref, 'table', TG_TABLE_NAME, 'user_id', payload -> 'user_id')::text;
  END IF;
  PERFORM pg_notify('quimbly_changes', body);
  RETURN NULL;
END $$;

DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['notes', 'action_items', 'insights', 'devices'] LOOP
    EXECUTE format('CREATE TRIGGER publish_change AFTER INSERT OR UPDATE OR DELETE ON public.%I '
                   'FOR EACH ROW EXECUTE FUNCTION quimbly.publish_change()', t);
  END LOOP;
END $$;
)SQL",
        // 4: signed-out sessions are announced to every server; wrong codes and mailed codes counted per address
        R"SQL(
CREATE INDEX sessions_revoked ON quimbly.sessions (revoked_at) WHERE revoked_at IS NOT NULL;
CREATE FUNCTION quimbly.publish_revocation() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, quimbly AS $$
BEGIN
  PERFORM pg_notify('quimbly_sessions', NEW.id::text);
  RETURN NULL;
END $$;
CREATE TRIGGER publish_revocation AFTER UPDATE OF revoked_at ON quimbly.sessions
  FOR EACH ROW WHEN (OLD.revoked_at IS NULL AND NEW.revoked_at IS NOT NULL)
  EXECUTE FUNCTION quimbly.publish_revocation();

CREATE TABLE quimbly.otp_guard (
  email text PRIMARY KEY,
  failures int NOT NULL DEFAULT 0,
  failures_since timestamptz NOT NULL DEFAULT now(),
  locked_until timestamptz,
  sends int NOT NULL DEFAULT 0,
  sends_since timestamptz NOT NULL DEFAULT now());
REVOKE ALL ON quimbly.otp_guard FROM PUBLIC;
)SQL",
    };
    return list;
}

} // namespace

// The list's length is the highest version because numbering starts at 1 without gaps; the four
// scripts above give 4.
int Migrations::latestVersion()
{
    return int(migrations().size());
}

// Every version commits separately: if version 3 fails on a database that began at 1, version 2
// stays and the next call resumes at 3. The connection must not be inside a transaction already,
// because PostgreSQL does not nest BEGIN and the first commit here would end the caller's
// transaction.
int Migrations::apply(PgConnection &conn)
{
    // This lock belongs to the session, so it outlasts the commits below. A second server waits
    // here, then reads the version the first one left and finds nothing to do. The wait counts
    // against the connection's statement_timeout of 30 seconds.
    conn.execScript("SELECT pg_advisory_lock(80417301)");
    int applied = 0;
    try {
        // The table sits in public because the quimbly schema itself only arrives with version 1.
        // It is created under the lock, since two concurrent CREATE TABLE IF NOT EXISTS can still
        // collide.
        conn.execScript("CREATE TABLE IF NOT EXISTS public.quimbly_migrations ("
                        "version int PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now());"
                        "REVOKE ALL ON public.quimbly_migrations FROM PUBLIC");
        // max() over an empty table is NULL; coalesce makes it 0, so a new database starts with
        // version 1.
        const PgResult current = conn.exec("SELECT coalesce(max(version), 0) FROM public.quimbly_migrations");
        const int have = current.value(0, 0).toInt();
        // A database ahead of this program is refused before anything is changed. Equal versions
        // pass and the loop below runs zero times.
        if (have > latestVersion())
            throw PgException({},
                QStringLiteral("the database is at schema version %1, newer than this server (%2)")
                    .arg(have)
                    .arg(latestVersion()));
        // With have = 2 and four scripts this runs versions 3 and 4, which are elements 2 and 3.
        // Only the maximum counts, so a missing lower number would not be filled in.
        for (int version = have + 1; version <= latestVersion(); ++version) {
            // The script and its record commit together or not at all. When either throws, the
            // destructor of tx rolls back before the catch block runs, which matters because an
            // aborted transaction would reject the unlock statement there.
            PgTransaction tx(conn);
            conn.execScript(migrations().at(version - 1));
            conn.exec("INSERT INTO public.quimbly_migrations (version) VALUES ($1)", { QByteArray::number(version) });
            tx.commit();
            qCInfo(lcServer) << "applied database migration" << version;
            ++applied;
        }
    } catch (...) {
        // Rolling back does not release a session lock, and the connection may live on after the
        // exception, so it is released by hand.
        conn.execScript("SELECT pg_advisory_unlock(80417301)");
        throw;
    }
    conn.execScript("SELECT pg_advisory_unlock(80417301)");
    return applied;
}
