// What the cache remembers of a job: the files that it read and the products that it made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/builder.h"

namespace ostrel::content {

enum class ProductKind { kBundle, kRawFile, kServedFile, kShippedFile };

struct Product {
  ProductKind kind = ProductKind::kBundle;
  std::string name;
  // The source of the job that made it.
  std::string source;
  std::int64_t size = 0;
  // The cache's objects with its bytes as made, and as stored: bundles are stored scrambled.
  std::string hash;
  std::string storedHash;
  std::vector<std::string> assetNames;
  std::vector<Reference> references;
  Delivery delivery;
  OSTREL_FIELDS(Product, kind, name, size, hash, storedHash, assetNames, references, delivery)

  bool IsInCatalog() const { return kind == ProductKind::kBundle || kind == ProductKind::kRawFile; }
};

struct JobInput {
  std::string path;
  std::string hash;
  OSTREL_FIELDS(JobInput, path, hash)
};

struct JobRecord {
  std::vector<JobInput> inputs;
  std::vector<Product> products;
  OSTREL_FIELDS(JobRecord, inputs, products)
};

class BuildCache;

// Each of these puts the bytes into the cache and describes them.
Product StoreBundle(const BuildCache& cache, Bundle bundle);
Product StoreFile(const BuildCache& cache, ProductKind kind, std::string name, ByteView bytes);

}  // namespace ostrel::content
