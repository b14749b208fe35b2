Title: The Boy Who Flew Too High, a Myth Retold
Picture: Two pairs of wings over the sea: Daedalus's brown wings low over the water, and Icarus's white wings high by the sun, losing feathers.
Words: Daedalus Icarus Minos
// Story 23 of 30: a Greek myth retold. Twenty errors; the Beginning version
// leaves out the content errors, the nationality, the word beginning,
// learn / teach, the comma before but and the verb far from its subject.

Long ago on the island of [crete -> Crete | 1.4] there lived an inventor named
Daedalus, who was said to be the most skillful craftsman in the world. He
designed magnificent palaces with hidden staircases, statues that seemed to
breathe, and a maze of stone so tangled that nobody who entered it could ever
find the way out. [king Minos -> King Minos | 1.3], who ruled the island,
valued the inventor so highly that he refused to let him leave. When Daedalus
asked for permission to return home with his young son, Icarus, the king
locked them both in a tall tower beside the sea.

For many months Daedalus watched the seagulls circle the tower and [sore ->
soar | 4.7] over the waves. The king controlled every ship in the harbor and
every road on the island, but he could not control the sky, and slowly a
daring plan took shape in the inventor's mind. He began to collect every
feather that drifted through the tower's narrow window, and he saved the stubs
of the candles that lit their room, melting them down for their wax. Like the
honeycombs that [spiders -> bees | 2.10] build, the wax grew soft and sticky
when it was warm and hardened again as it cooled, which made it a perfect glue
for feathers.

Night after night he laid out hundreds of [feather -> feathers | 3.5] in long
rows, from the smallest to the largest, and fastened them together with thread
and wax. At last he had made two pairs of wings: a large brown pair for
himself and a smaller white pair for his son. He strapped the smaller wings to
the boy's arms and [learned -> taught | 4.10 | not at Beginning] him how to
rise and glide, how to turn, and how to land.

"Listen [carefully Icarus -> carefully, Icarus | 5.5]," he said. "If you fly
too low, the spray from the sea will soak the feathers. If you fly too [high."
-> high," | 5.12] he added, "the heat of the sun will melt the wax. Stay close
to me, and follow my path [exact -> exactly | 3.7]."

At dawn Daedalus checked the [three -> two | 2.1] pairs of wings one last
time, and the two of them climbed onto the windowsill, spread their arms, and
leaped into the wind. For a moment they dropped toward the rocks, but then the
wings caught the air and lifted them high above the water. Fishermen looked up
from their nets, and a shepherd in a [feild -> field | 6.2] dropped his staff,
certain that he was watching two gods cross the sky.

At first Icarus obeyed his father's instructions and flew close behind him.
But Icarus was young and [unpatient -> impatient | 6.9 | not at Beginning],
and as the hours passed, he grew bolder. The wind was
warm, the sky was enormous and empty, and flying felt so natural and
effortless that he completely forgot to be afraid. He [flyed -> flew | 3x.1]
higher and higher, laughing with joy, until his father's shouts were [to ->
too | 4.2] faint to hear.

[Because the sun was so close the -> Because the sun was so close, the | 5.4]
wax began to soften. The feathers along the edge of each wing [was -> were | 3.12 | not at
Beginning] the first to loosen, and they slipped away one by one,
spinning slowly toward the sea like autumn leaves. Icarus flapped his bare
arms with all his [strength but -> strength, but | 5.3 | not at Beginning]
there was nothing left to hold him up, and he fell into the waves far below.

Daedalus circled above the water, calling his son's name, until he saw only a
few [brown -> white | 2.2] feathers floating on the surface. He flew on alone
with a heavy heart, and when he landed at last on a distant [iland -> island |
6.3], he hung his own wings in a temple and never flew again.

The [greek -> Greek | 1.9 | not at Beginning] storytellers who first told this
myth said that the sea where Icarus fell still carries his name. Some people
hear the story as a warning against pride, while others hear it as the story
of a boy who wanted, for one glorious moment, to touch the sky. [It is worth
remembering that his father never told him to stay on the ground, only to
choose the middle path between the sea and the sun. | 0]
