// Each content/news/ID.news is a notice: its fields as JSON, a line "---", and its article.
// Together they make the static news files.
#include "data/api/models/news_file.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

constexpr std::string_view kSeparator = "\n---\n";

Row<InformationModel> ReadNotice(std::string_view text, const std::string& source) {
  // The first separator counts, so later "---" lines belong to the article. It needs a line break
  // directly on both sides, which a trailing space would spoil.
  const std::size_t cut = text.find(kSeparator);
  if (cut == text.npos) throw ContentError(source, 1, "a line \"---\" must follow the fields");
  const auto notice = std::make_shared<InformationModel>();
  try {
    FromJsonInto(text.substr(0, cut), *notice, UnknownKeys::kReject);
  } catch (const JsonError& error) {
    throw ContentError(source, 1, error.what());
  }
  // Set after the JSON is read, so the file's name and article win over an id or content given
  // there: 12.news has the id 12.
  notice->id = std::filesystem::path(source).stem();
  notice->content = text.substr(cut + kSeparator.size());
  return notice;
}

void PlanNews(Plan& plan) {
  plan.Add("content/news", [sources = plan.Find(".news")](Job& job) {
    NewsFile list;
    for (const std::string& source : sources) {
      const auto notice = ReadNotice(job.Read(source), source);
      job.AddServedFile("news/" + Format(NewsFile::DETAIL_FILE_NAME, notice->id),
                        AsBytes(ToJson(NewsFile{{notice}})));
      // The list gets this same object, not a copy, so the article may be cleared only after the
      // detail file has been written. The list then goes out without articles.
      notice->content.clear();
      list.information.push_back(notice);
    }
    job.AddServedFile(std::string("news/") + NewsFile::LIST_FILE_NAME, AsBytes(ToJson(list)));
  });
}

const BuilderRegistration kNews({.name = "news", .folder = "content/news", .plan = PlanNews});

}  // namespace
}  // namespace ostrel::content
