// The news as this world publishes it: the same notices with the same dates for the title, which
// reads the static files, and for the home page, which asks the game.
#pragma once

#include <filesystem>

#include "data/api/models/news_file.h"

namespace ostrel::server {

class Call;

// One of the news files, below the served folder's "news"; empty when there is no such file.
// Sample notices would all be too old to count as new. So those with a priority are published
// when anyone first looks at the news: the newest of them an hour before, and the others as long
// before it as their files say.
NewsFile ReadPublishedNews(Call& call, const std::filesystem::path& name);

}  // namespace ostrel::server
