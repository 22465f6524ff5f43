#pragma once

#include "exam_database/pg_connection.h"
#include "messages/message.h"

namespace varmok {

// The schema version this program writes and reads.
int ExamSchemaVersion();

// Brings the database's tables up to this program's version: each missing migration in order,
// each in one transaction, one program at a time. Empty on success; a schema newer than the
// program's, or one this user may not make, is refused with its message.
Message EnsureExamSchema(PgConnection& conn);

}  // namespace varmok
