// Makes a plain struct a record: something that engine/json/json.h can read and write.
//
//   struct UserModel : BaseModel {
//     int level = 0;
//     std::string name;
//     OSTREL_DERIVED_FIELDS(UserModel, BaseModel, level, name)
//   };
//
// The keys are the fields' names, the base's first. One trailing underscore is dropped, so that a
// key may be a C++ keyword. A field may be a bool, a number, an enumeration (as its number), a
// string, a record, a `JsonValue`, or a vector, optional or shared pointer of any of those. A
// record needs a default constructor; one that adds no field to its base needs no line at all.
//
// The line is a single template, so a record costs no build time until it is read or written.
#pragma once

#define OSTREL_FIELDS(Type, ...)                             \
  static constexpr const char* kRecordName = #Type;          \
  template <class Table>                                     \
  void ListFields(Table& fieldTable) const {                 \
    fieldTable.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

#define OSTREL_DERIVED_FIELDS(Type, Base, ...)               \
  static constexpr const char* kRecordName = #Type;          \
  template <class Table>                                     \
  void ListFields(Table& fieldTable) const {                 \
    Base::ListFields(fieldTable);                            \
    fieldTable.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }
