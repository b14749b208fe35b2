Title: The Case of the Missing Robot
// Story 8 of 8: the hardest. Twelve errors, one of them inside another;
// the Beginning version leaves out the two content errors, the outer
// pronoun error and the subtler a / an and accept / except.

Grandpa Otto was an inventor. His workshop was full of
[wheels wires -> wheels, wires | 5.2] and clever machines. His newest
invention was a little robot named [sprocket -> Sprocket | 1.2]. Sprocket
could sweep floors and make toast. He could even water plants.

One rainy Tuesday, Mia and Jack came to visit him. When they opened the
workshop door, Grandpa [looks -> looked | 3.1] worried.

[Sprocket is missing! -> "Sprocket is missing!" | 5.6] he said. "I left
him here [a hour -> an hour | 4.6 | not at Beginning] ago, and now he's
gone."

The children decided to solve the mystery. Mia found small wheel tracks on
the dusty floor. "[There -> They're | 4.1] still fresh!" she said.

"[Me and you will [folow -> follow | 6.4] them -> You and I will ^ them
| 3.3 | not at Beginning] before the rain washes them away," said Jack.

The tracks led out of the door and [threw -> through | 6.2] the gate.
Outside, the garden was
[dry and dusty -> wet and muddy | 2.1 | not at Beginning]. The tracks ended
at the greenhouse. There
was Sprocket, watering the tomato plants one by one! All the plants were
wet [accept -> except | 6.3 | not at Beginning] one small cactus.

Grandpa laughed. "I told him to water the plants every day at four
o'clock, and I forgot all about it!"

Mia looked at the clock on the wall. It was exactly
[ten -> four | 2.4 | not at Beginning] o'clock.

That evening, Grandpa made Mia and Jack two shiny badges for their
detective work.
