Title: School Digs Up a Fifty-Year-Old Time Capsule
Picture: An open box beside the flagpole, with a baseball, a yo-yo, a photograph and letters.
Words: Mapleton
// Story 9 of 30 (a news report about local history). The picture shows the
// open box beside the flagpole with the baseball, the yo-yo, the photograph
// and the letters. The Beginning version leaves out the content errors,
// the two pairs, the opening comma, could of, who's and the helper verb.

By Jordan Reyes, a student reporter

On Friday morning students at [elm street school -> Elm Street School
| 1.4] [dug up metal box -> dug up a metal box | 3.11 | not at Beginning] that
had been buried beside the flagpole for fifty years. The box was a time
capsule. It was filled in 1976 by a fourth-grade class that wanted to show
the children of the future what life was like in [there -> their | 4.1]
time.

More than two hundred students, parents, and teachers gathered in the
schoolyard to watch. [principal Ruth Adams [cutted -> cut | 3x.1] the rusty
lock -> Principal Ruth Adams ^ the rusty lock | 1.3 | not at Beginning] with
a pair of bolt cutters.
[When the lid creaked open everyone -> When the lid creaked open, everyone
| 5.4 | not at Beginning] cheered.

Inside the box [was -> were | 3.2] a baseball, a
yo-yo, a class photograph, a newspaper, and a stack of letters, all wrapped
in plastic. The
[football -> baseball | 2.8] was signed by the players of the
[mapleton marlins -> Mapleton Marlins | 1.10], the town's team at the time.
The newspaper's front page showed a picture of the town's new
[libary -> library | 6.7].

One letter was written by a boy named Tom Baker. "Dear kids of the future,"
it began. "Do you have flying cars yet? Do robots do your homework?"

The students laughed when Principal Adams read the letter aloud. "We don't
have flying [cars." -> cars," | 5.12] [ansered -> answered | 6.3] fourth grader Maya Chen, "but we
do have computers in our pockets."

Then the principal had one more surprise. "Guess
[whose -> who's | 4.3 | not at Beginning]
[here everyone? -> here, everyone? | 5.5 | not at Beginning]" she asked. Tom Baker
stepped out of the crowd. He was nine years old when he wrote his letter.
Now he is [seventy-nine -> fifty-nine | 2.1] and has a gray beard. He had
driven three hours from his home in another state to attend the
celebration.

"I [could of -> could have | 4.6 | not at Beginning] stayed home and read
about it, but I [did'nt -> didn't | 5.8] want to miss this," Mr. Baker
said. "I remember [writting -> writing | 6x.1] that letter as if it were
yesterday."

Next month this year's fourth graders will fill a new time capsule. They
plan to include a school sweatshirt,
[drawings letters and a [foto -> photo | 6.5] -> drawings,
letters, and a ^ | 5.2 | not at Beginning] of the whole class. The capsule
will be buried in the same spot, [under the swings -> beside the flagpole
| 2.5], and opened in another fifty years, in [2036 -> 2076 | 2.6].

"I hope I [can comes -> can come | 3.9 | not at Beginning] back to see it,"
said Maya. "I will be sixty years old!"
