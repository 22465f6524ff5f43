/*
 * A RunView that keeps what a reading run showed in public fields for tests to read afterwards.
 * Each Show call overwrites its field with the latest value, except field marks, which pile up in
 * call order.
 */
#pragma once

#include "layout/form_layout.h"
#include "reading/run_view.h"

#include <QList>
#include <QString>

namespace varmok::test {

// Keeps what a run showed, for tests to look at.
class RecordingRunView : public RunView {
  public:
    struct Mark {
        int index;
        Rgb colour;
    };
    QList<Mark> marks;
    int sheetCount = 0;
    int rejectCount = 0;
    // Starts at -1, so a test can tell a run that never called ShowEarlierRecords from one that
    // reported zero records.
    int earlierCount = -1;
    QString earlierLines;
    QString dataFilePath;
    QString results;
    QString lastSaved;
    QString lastSavedUnderscored;
    bool running = false;
    bool rejectCountVisible = false;

    void SetRunning(bool r) override { running = r; }
    void ShowDataFilePath(const QString& p) override { dataFilePath = p; }
    void ShowEarlierRecords(int count, const QString& lines) override {
        earlierCount = count;
        earlierLines = lines;
    }
    void ShowSheetCount(int count) override { sheetCount = count; }
    void ShowRejectCount(int count) override { rejectCount = count; }
    void SetRejectCountVisible(bool v) override { rejectCountVisible = v; }
    void ShowResults(const QString& r) override { results = r; }
    void ShowLastSaved(const QString& view, const QString& underscored) override {
        lastSaved = view;
        lastSavedUnderscored = underscored;
    }
    // The FieldDef is dropped; only the index and colour of each mark are appended.
    void MarkField(int index, const FieldDef&, Rgb colour) override {
        marks.append({index, colour});
    }
};

}  // namespace varmok::test
