// The body of the toolbar file: the properties of the whole frame, a count, and a record for each bar.
#pragma once

#include <functional>
#include <memory>

#include "zrvui/toolbars/bar_data.h"

class CWnd;

enum class GlobalProperties { Apply, Skip };

// Hands each complete record to `take`, with the file's version as the current one. Answers false when
// damage, or an exception from `take`, ended the reading.
bool ReadBarRecords(CArchive& archive, int versionIndex, CWnd* frame, GlobalProperties properties,
                    const std::function<void(std::unique_ptr<WBarData>)>& take);
