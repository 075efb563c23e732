// The sample's two databases: a small trade in coffee-house supplies.
#pragma once

namespace tsdb::sample {

inline constexpr char kCustomersScript[] = R"(
DROP TABLE IF EXISTS customers;
CREATE TABLE customers (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, City TEXT NOT NULL);
INSERT INTO customers VALUES
  (1, 'Café Müller',         'Zürich'),
  (2, 'Harbour Roasters',    'Bristol'),
  (3, 'Søndergaard & Co',    'Århus'),
  (4, 'Padaria São João',    'Porto'),
  (5, 'Kawiarnia Żuraw',     'Łódź'),
  (6, 'O''Connell''s Pantry', 'Galway'),
  (7, 'Brûlerie du Marché',  'Montréal'),
  (8, 'Blue Heron Books',    'Portland');
)";

inline constexpr char kOrdersScript[] = R"(
DROP TABLE IF EXISTS orders;
CREATE TABLE orders (ID INTEGER PRIMARY KEY, CustomerID INTEGER NOT NULL, Placed TEXT NOT NULL,
                     Price REAL NOT NULL, Quantity INTEGER NOT NULL, Discount REAL);
INSERT INTO orders VALUES
  (1001, 1, '2024-01-08',  18.50,  12, 0.10),
  (1002, 3, '2024-01-11', 249.00,   1, 0),
  (1003, 2, '2024-01-19',   7.25,  40, 0.15),
  (1004, 5, '2024-01-26',  32.00,   6, NULL),
  (1005, 4, '2024-02-02',  12.80,  25, 0.05),
  (1006, 7, '2024-02-09',  64.90,   4, 0),
  (1007, 1, '2024-02-14',   4.40, 100, 0.20),
  (1008, 6, '2024-02-21',  18.50,   8, 0),
  (1009, 8, '2024-02-29',  89.00,   2, 0),
  (1010, 2, '2024-03-05',  21.75,  16, 0.10),
  (1011, 3, '2024-03-12',   7.25,  24, 0.05),
  (1012, 5, '2024-03-20', 129.50,   2, 0),
  (1013, 4, '2024-04-03',  18.50,  20, 0.10),
  (1014, 7, '2024-04-10',   4.40,  60, 0.15),
  (1015, 1, '2024-04-18',  32.00,   5, 0),
  (1016, 6, '2024-04-25',  12.80,  10, 0.05),
  (1017, 2, '2024-05-07', 249.00,   2, 0.05),
  (1018, 8, '2024-05-15',  21.75,   4, 0),
  (1019, 3, '2024-05-23',  64.90,   3, 0),
  (1020, 5, '2024-06-04',  18.50,  30, 0.15),
  (1021, 7, '2024-06-11',  12.80,  15, 0.05),
  (1022, 4, '2024-06-17',  89.00,   1, 0),
  (1023, 1, '2024-06-24',   7.25,  48, 0.15),
  (1024, 2, '2024-06-28',  32.00,  10, 0.10);
)";

}  // namespace tsdb::sample
