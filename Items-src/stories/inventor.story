Title: The Case of the Missing Robot
Picture: A wet garden with tomato plants, and a dry cactus.
// Story 8 of 30 (mystery). The picture shows the wet garden, the tomato plants
// and the dry cactus. The Beginning version leaves out the content errors,
// the two pairs, a / an, the double negative and accept / except.

Grandpa Otto was a famous inventor. His workshop was crowded with
[wheels wires -> wheels, wires, | 5.2] and clever machines that whistled
and hummed. His newest invention was a little robot named
[sprocket -> Sprocket | 1.2]. Sprocket could sweep floors, make toast, and
even water plants.

One rainy Tuesday afternoon Mia and Jack came to visit their grandfather.
Rain had soaked the garden all day.
When they opened the workshop door, Grandpa [looks -> looked | 3.1] worried.

"Sprocket is missing!" he said. "I left him here
[a hour -> an hour | 4.5 | not at Beginning] ago, and now he's gone.
[Nobody never -> Nobody ever | 3.8 | not at Beginning] comes in here without
me."

The children decided to solve the mystery together. Mia found
small wheel tracks on the dusty floor beside the workbench. "[There -> They're | 4.1] still fresh!" she said.

"[Me and you will [folow -> follow | 6.4] them -> You and
I will ^ them | 3.3 | not at Beginning] before the rain washes them away,"
said Jack.

The tracks led out of the door and [threw -> through | 4.7] the gate.
The garden was [dry and dusty -> wet and muddy | 2.9] after the
long rain. The tracks ended at the greenhouse, where the children heard a
soft squeaking sound.

Inside was Sprocket, carefully watering the tomato plants one by one! Every plant was
dripping wet [accept -> except | 4.8 | not at Beginning] one small cactus.

Then [grandpa [laffed -> laughed | 6.5 | not at Beginning] so hard ->
Grandpa ^ so hard | 1.3 | not at Beginning] that his glasses slipped down
his nose. "I told him to water the plants every day at four
[oclock -> o'clock | 5.8], and then I forgot all about it!"

Mia looked at the clock on the greenhouse wall. It was exactly
[ten -> four | 2.6] o'clock.

"The case is solved," said Jack [proud -> proudly | 3.7].

That evening Grandpa made Mia and Jack two shiny badges for
[they're -> their | 4.1] detective work. Sprocket got a new rule, too: no
watering on [sundays -> Sundays | 1.5].
