// The tables in content/master become the master-data archive, both served and shipped.
#include <fmt/format.h>

#include "data/master/master_data_cache.h"
#include "tools/content/builder.h"
#include "tools/content/master/master_records.h"

namespace ostrel::content {
namespace {

void PlanMaster(Plan& plan) {
  // One job takes the whole folder as its source, because the archive is packed from all the
  // tables together. The list of paths is found while planning and kept in the job by value.
  plan.Add(std::string(kMasterFolder), [paths = plan.Find(".table")](Job& job) {
    const TextReader read = [&](const std::string& path) { return std::string(job.Read(path)); };
    std::map<std::string, std::string> sources;
    // Reading goes through the job, and `read` is handed on so that BuildMasterRecords can fetch
    // further files the same way.
    for (const std::string& path : paths) sources[path] = read(path);

    const Bytes archive = MasterDataArchive::Pack(BuildMasterRecords(std::move(sources), read));
    job.AddServedFile(fmt::format("master/{}", MasterDataCache::kFileName), archive);
    job.AddShippedFile(std::string(MasterDataCache::kFileName), archive);
  });
}

const BuilderRegistration kMaster({.name = "master",
                                   .folder = std::string(kMasterFolder),
                                   .plan = PlanMaster});

}  // namespace
}  // namespace ostrel::content
