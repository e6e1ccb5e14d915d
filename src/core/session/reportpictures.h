#pragma once
// The pages' pictures, drawn with the chart builders in the command's chart state.

#include "chart/chartframework.h"
#include "report/reportpictures.h"
#include "session/services.h"

namespace skyledger {

class SessionPictures : public ReportPictures {
public:
    // `run` is the command's chart state (save-only mode and the picture numbers); failures go
    // to `messages`. With `mayStartSaving` false a page cannot switch save-only mode on.
    SessionPictures(ChartRun& run, ChartSink& sink, MessageSink& messages, bool mayStartSaving = true);

    bool saving() const override;
    void startSaving() override;
    std::optional<fs::path> save(const PictureRequest& request, const fs::path& pageFile,
                                 const ReportContext& context) override;

    // Draws the request into `file`, in save-only mode or not, as the run stands; failures throw.
    static std::optional<fs::path> draw(ChartJob& job, const PictureRequest& request, const fs::path& file,
                                        const ReportContext& context);

private:
    ChartRun& m_run;
    ChartSink& m_sink;
    MessageSink& m_messages;
    bool m_mayStartSaving;
};

} // namespace skyledger
