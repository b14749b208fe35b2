Title: Grandpa Teo's Skillet Cornbread
Picture: Two eggs, a yellow bowl, a black cast-iron skillet, and the oven set to 400.
Words: Teodoro Reyes Teo
// Story 25 of 30: a recipe. Twenty errors; the Beginning version leaves out the
// content errors, the list comma, the opening clause without its comma, the
// comparing word, the long word's ending, the nationality, the colon after a
// verb and the list with a part of another form.

My grandfather, Teodoro Reyes, has baked this cornbread every Sunday since he
opened his first diner in [abilene -> Abilene | 1.4], Texas, more than forty
years ago. He taught me the recipe when I was ten, and he still insists that
the secret is a heavy cast-iron skillet, heated in the oven until it is
scorching hot before the batter ever touches it. The recipe makes eight
generous wedges, which is enough for a family of four with leftovers for
breakfast.

[You will need: one -> You will need one | 5.14 | not at Beginning] and a half cups of yellow cornmeal, half a cup of flour, two
teaspoons of baking powder, a teaspoon of [salt two tablespoons -> salt, two
tablespoons | 5.2 | not at Beginning] of honey, two eggs, one and a half cups
of buttermilk, and four tablespoons of butter. Grandpa always uses the
buttermilk straight from the refrigerator, but the eggs should sit on the
counter for half an hour so that they are not icy cold.

Place the empty skillet on the middle rack of the oven, and heat the oven to
400 degrees. While the skillet heats, whisk the cornmeal, the flour, the
baking powder, and the salt together in a large yellow bowl. Crack the [three
-> two | 2.1] eggs into a smaller bowl, beat them with a fork, and then stir
in the buttermilk and the honey. Melt the butter in a small pan over low heat,
and pour half of it into the eggs.

The next part requires patience, a gentle hand, and [being careful -> care
| 3.13 | not at Beginning]. Pour the wet ingredients
into the dry ones in the [green -> yellow | 2.2] bowl, and stir them [gentle
-> gently | 3.7] with a wooden spoon, just until no dry flour remains. If you
stir the batter [to -> too | 4.2] long, the cornbread will turn out tough and
heavy instead of delicate. Grandpa says that a few lumps are a sign of a careful
cook, and you [don't need no -> don't need any | 3.8] special tools for this
recipe.

Take the hot skillet out of the oven with a thick oven mitt, and brush the
rest of the melted butter over its bottom and sides. Pour the batter into the
[glass dish -> skillet | 2.8] all at once; it should sizzle loudly as it hits
the iron, which is how the crust becomes golden and crisp. Return it to the
oven, and bake it for about twenty minutes. [If the top is still pale the ->
If the top is still pale, the | 5.4 | not at Beginning] cornbread needs a few
more minutes.

The first time I tried this recipe on my own, I forgot to heat the skillet,
and the batter [sticked -> stuck | 3x.1] to the bottom so badly that I had to
scrape it out with a spoon. The cornbread was [more softer -> softer | 3.6 |
not at Beginning] than pudding, and my little sister called it "corn soup."
[Grandpas -> Grandpa's | 5.7] advice that day was simple: never skip a step,
and never rush the skillet.

When the cornbread is done, a toothpick pushed into its center will come out
perfectly clean. Let it rest for five minutes, and then turn it out onto a
wooden cutting [bored -> board | 4.7] with a quick flick of the [rist -> wrist
| 6.3]. Slice it into eight wedges, and serve it warm with a spoonful of
honey, or with a bowl of chili on a cold evening.

Grandpa never writes down the times or the amounts, because he has been
[bakeing -> baking | 6x.2] this bread for so long that his hands remember
them. [I wrote them down for him anyway, so that my own grandchildren can make
it someday. | 0] As [grandpa -> Grandpa | 1.3] likes to say, the best recipes
are the ones that get passed along, and this [delishus -> delicious | 6.10 |
not at Beginning] cornbread is one of them. He learned it from his [mexican ->
Mexican | 1.9 | not at Beginning] grandmother, who baked it over an open fire.
