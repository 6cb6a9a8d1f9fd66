/*
 * Instantiates the vectors and JSON types of the common rows once, where their full models are
 * included.
 */
#include "data/api/endpoint.h"

#include "data/api/models/common_key_models.h"

#define OSTREL_DEFINE_ROWS(Model)                         \
  template class std::vector<ostrel::Row<ostrel::Model>>; \
  template const ostrel::JsonType& ostrel::JsonTypeOf<ostrel::Rows<ostrel::Model>>();
OSTREL_FOR_EACH(OSTREL_DEFINE_ROWS, OSTREL_COMMON_ROW_MODELS)
