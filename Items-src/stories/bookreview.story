Title: A Review of The Secret of the Crooked Oak
Picture: A book cover: Odalys with her flashlight under a crooked oak, with a gray fox; four stars out of five.
Words: Odalys Bashir Ottoline Marsh
// Story 27 of 30: a book review. Twenty errors; the Beginning version leaves
// out the content errors, whose / who's, the helper form used alone, many /
// much, the language, the opening clause without its comma, who / whom and
// the comma after the interrupting part.

Some mysteries are solved by detectives, but the best one I have read this
year is solved by a twelve-year-old girl with a library card. [the secret of
the crooked oak -> The Secret of the Crooked Oak | 1.8], the first novel by
[Ottoline Marsh follows -> Ottoline Marsh, follows | 5.15 | not at Beginning]
Odalys Reyes through one mysterious autumn in a small
town in [vermont -> Vermont | 1.4], and I could not put it down.

The story begins when Odalys borrows an old book about the [histery -> history
| 6.10] of her town and finds a hand-drawn map folded inside its back cover.
The map shows the town as it looked a hundred years ago, with a dotted line
that leads from the library to the top of Hollow Hill, where a crooked oak
tree stands alone. Beside the tree someone has drawn a small gray fox and
written three words in faded ink: "Ask the fox." Odalys and her best friend,
Bashir, a boy [who's -> whose | 4.3 | not at Beginning] grandmother runs the
[towns -> town's | 5.7] bakery, decide to follow the line and discover what
the map is hiding.

What I liked most about this book is that the clues are fair. Every answer is
hidden somewhere in the story, so an attentive reader can solve the mystery
alongside Odalys instead of simply waiting to be told. Marsh also [know ->
knows | 3.2] how to end a chapter. Nearly every one of them stops at a moment
so suspenseful that I [couldn't hardly -> could hardly | 3.8] wait to turn the page,
and I stayed up far too late more than once.

The characters feel like genuine people. Odalys is brave but stubborn, and she
often rushes ahead without thinking, which gets her into trouble. Bashir is
the opposite: he is cautious and patient, he notices the small details that
everyone else misses, and he is terrified of the dark. In the scariest chapter
the two friends must crawl through a pitch-black tunnel beneath the library,
and Bashir, [who loves the dark -> who is afraid of the dark | 2.7], goes
first anyway because Odalys has twisted her ankle. When he [whispers "Maybe ->
whispers, "Maybe | 5.12] the fox was never an animal at all," the whole
mystery changes, and I [sunk -> sank | 3x.3 | not at Beginning] back into my
chair with my mouth open.

The book is not perfect, however. The last few chapters move so rapidly that
some questions are never answered, and I wanted to know more about the family
[whom -> who | 4.11 | not at Beginning] drew the map. [Mabye -> Maybe | 6.1] the author is saving those answers
for a second book, and if so, I will [hopefuly -> hopefully | 6x.4] be the
first person in line to read it. Even [through -> though | 4.8] the ending
felt rushed, it did not spoil the story for me. For that reason I give this
book [five -> four | 2.1] stars out of five, and not a perfect score.

The cover deserves a mention too. It shows Odalys with her flashlight beneath
the crooked oak on a dark blue night, with the gray [owl -> fox | 2.8] from
the map watching her from the grass. My [english -> English | 1.9 | not at
Beginning] teacher recommended this novel to our whole class, and I have
already seen [much -> many | 4.9 | not at Beginning] of my classmates reading
it at lunch. [If you enjoy puzzles you -> If you enjoy puzzles, you | 5.4 |
not at Beginning] will enjoy this book, and if you think you dislike
mysteries, it might change your mind.
