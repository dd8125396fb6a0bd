// Reading the one line that starts a focus session: its title and `#` tags, the short word the todo
// search runs on, and which open todos it most likely means.
import type { Todo } from '@/features/todos/todoTypes'

const TAG_PART = /#([^\s#]*)/g

/** The tags after each "#" (up to white space or the next "#"), first appearance only; the rest as the title. */
export function splitHashTags(text: string): { title: string; tags: string[] } {
  const tags: string[] = []
  for (const match of text.matchAll(TAG_PART)) {
    const tag = (match[1] ?? '').trim()
    if (tag && !tags.includes(tag)) tags.push(tag)
  }
  const title = text.replace(TAG_PART, '').trim().replace(/\s+/g, ' ')
  return { title, tags }
}

const HAN = /[\u3400-\u9fff]/

/** The first word; for Chinese, only its first two characters, so the service's search still finds variants. */
export function shortTaskLabel(text: string): string {
  const word = text.trim().split(/\s+/)[0] ?? ''
  return HAN.test(word) ? Array.from(word).slice(0, 2).join('') : word
}

const NOT_MEANING = /[\s\p{P}\p{S}]/gu

function normalise(text: string): string {
  return text.normalize('NFKC').toLocaleLowerCase().replace(NOT_MEANING, '')
}

const OPEN = new Set(['pending', 'in-progress'])
const MIN_SCORE = 0.35
const MAX_MATCHES = 6

/** Open todos whose titles are close to the text, best first (ties keep the list's order), at most six. */
export function matchOpenTodos<T extends Pick<Todo, 'id' | 'title'> & { status?: string | null }>(todos: readonly T[], text: string): T[] {
  const query = normalise(text)
  if (!query) return []
  const queryLength = Array.from(query).length
  const scored: { todo: T; score: number }[] = []
  for (const todo of todos) {
    if (todo.id == null || !OPEN.has(todo.status ?? 'pending')) continue
    const title = normalise(todo.title ?? '')
    let score = 0
    if (title === query) score = 1
    else if (title && (title.includes(query) || query.includes(title))) {
      const titleLength = Array.from(title).length
      score = Math.min(titleLength, queryLength) / Math.max(titleLength, queryLength)
    }
    if (score >= MIN_SCORE) scored.push({ todo, score })
  }
  // Array sort is stable, so equal scores keep the list order.
  return scored.sort((a, b) => b.score - a.score).slice(0, MAX_MATCHES).map((s) => s.todo)
}
