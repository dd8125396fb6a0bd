// Search over the help articles and questions, and the highlight of every match in a text.

export interface SearchableArticle {
  id: string
  title: string
  purpose: string
  steps: readonly string[]
}

export interface SearchableQuestion {
  question: string
  answer: string
}

export interface HelpSearchResult<A extends SearchableArticle, Q extends SearchableQuestion> {
  articles: A[]
  questions: Q[]
}

export interface TextSegment {
  text: string
  match: boolean
}

export function normalizeHelpQuery(text: string): string {
  return text.trim().toLowerCase()
}

export function searchHelp<A extends SearchableArticle, Q extends SearchableQuestion>(
  query: string,
  articles: readonly A[],
  questions: readonly Q[],
): HelpSearchResult<A, Q> {
  const needle = normalizeHelpQuery(query)
  if (!needle) return { articles: [], questions: [] }
  return {
    articles: articles.filter((a) => [a.title, a.purpose, ...a.steps].join(' ').toLowerCase().includes(needle)),
    questions: questions.filter((q) => `${q.question} ${q.answer}`.toLowerCase().includes(needle)),
  }
}

/**
 * The text cut at every case-insensitive occurrence of the query, each scan starting after the previous
 * match. Shown as text nodes and marks, never as HTML, so a title cannot inject markup.
 */
export function highlightSegments(text: string, query: string): TextSegment[] {
  const needle = normalizeHelpQuery(query)
  if (!needle) return text ? [{ text, match: false }] : []
  const lower = text.toLowerCase()
  const segments: TextSegment[] = []
  let from = 0
  for (let at = lower.indexOf(needle); at !== -1; at = lower.indexOf(needle, from)) {
    if (at > from) segments.push({ text: text.slice(from, at), match: false })
    segments.push({ text: text.slice(at, at + needle.length), match: true })
    from = at + needle.length
  }
  if (from < text.length) segments.push({ text: text.slice(from), match: false })
  return segments
}
