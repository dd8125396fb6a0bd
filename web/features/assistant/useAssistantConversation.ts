// The assistant panel's conversation: sending a sentence, turning the answer into draft cards, and
// confirming drafts through the same calls the pages use.
import { ref } from 'vue'
import { apiErrorText } from '@/core/api/apiError'
import { assistantApi, type AssistantDraft, type AssistantParseResult } from '@/core/api/services/assistantApi'
import { useAssistantStore, type AssistantCard, type AssistantMessage } from '@/core/stores/assistant'
import { useAuthStore } from '@/core/stores/auth'
import { addTagsToRegistry } from '@/features/todos/tagRegistry'
import { useTodos } from '@/features/todos/useTodos'
import { notifyAssistantDataChanged } from './assistantDataRefresh'
import { batchSummary, blockedReason, cardsFromResult, typeName } from './assistantCards'
import { classifyParseFailure } from './parseFailure'

export const GREETING = '你好！说一句话，我帮你记到时间线、待办或收集箱。点下面的例子可以直接填进输入框：'

export interface ConversationDeps {
  parse(text: string): Promise<AssistantParseResult>
  createRecord(draft: AssistantDraft): Promise<unknown>
  createTodo(draft: AssistantDraft): Promise<unknown>
  addTags(tags: string[]): Promise<unknown>
  accountId(): number | null
  /** The text shown when an answer has neither a reply nor drafts. */
  fallbackText(): string
}

export function defaultConversationDeps(fallbackText: () => string): ConversationDeps {
  const auth = useAuthStore()
  const todos = useTodos()
  return {
    parse: (text) => assistantApi.parse(text),
    createRecord: (draft) => assistantApi.createRecord(draft),
    createTodo: (draft) => assistantApi.createTodo(draft, todos.createTodo),
    addTags: addTagsToRegistry,
    accountId: () => auth.user?.id ?? null,
    fallbackText,
  }
}

type CardsMessage = Extract<AssistantMessage, { kind: 'cards' }>
type NewMessage = AssistantMessage extends infer M ? (M extends AssistantMessage ? Omit<M, 'id'> : never) : never

let nextMessageId = 1

function draftOf(card: AssistantCard): AssistantDraft {
  const p = card.payload as AssistantDraft
  const tags = [...card.selectedTags]
  const title = p.title || p.content
  if (card.type === 'record') return { content: p.content || p.title, startTime: p.startTime, endTime: p.endTime, tags }
  if (card.type === 'inbox') return { title, tags }
  return { title, taskDate: p.taskDate, dueTime: p.dueTime, startTime: p.startTime, endTime: p.endTime, tags }
}

export function useAssistantConversation(deps: ConversationDeps) {
  const store = useAssistantStore()
  const busy = ref(false)

  function add(message: NewMessage): AssistantMessage {
    const full = { ...message, id: nextMessageId++ } as AssistantMessage
    store.messages.push(full)
    // The stored array holds reactive copies: hand those out so that changes show.
    return store.messages[store.messages.length - 1]!
  }

  function greetOnce(): void {
    if (store.messages.length > 0) return
    add({ role: 'assistant', kind: 'text', text: GREETING })
    add({ role: 'assistant', kind: 'examples' })
  }

  /** A typed sentence (shown as the user's message) or a retry of one. */
  async function send(text: string, retry = false): Promise<void> {
    const sentence = text.trim()
    if (!sentence || busy.value) return
    if (!retry) add({ role: 'user', kind: 'text', text: sentence })
    busy.value = true
    try {
      const answer = await deps.parse(sentence)
      const cards = cardsFromResult(answer)
      const reply = typeof answer?.reply === 'string' ? answer.reply.trim() : ''
      if (reply) add({ role: 'assistant', kind: 'text', text: reply })
      if (cards.length > 0) add({ role: 'assistant', kind: 'cards', cards, batchConfirming: false })
      if (!reply && cards.length === 0) add({ role: 'assistant', kind: 'text', text: deps.fallbackText() })
    } catch (error) {
      const { text: said, retry: again } = classifyParseFailure(error)
      add({ role: 'assistant', kind: 'text', text: said, ...(again ? { retryText: sentence } : {}) })
    } finally {
      busy.value = false
    }
  }

  async function addTagsQuietly(tags: string[]): Promise<void> {
    try {
      await deps.addTags(tags)
    } catch {
      // the registry catches up with the next tag the user adds
    }
  }

  /** Creates the card's item; answers false when it failed (the card stays pending). */
  async function create(card: AssistantCard, report: boolean): Promise<boolean> {
    card.confirming = true
    const account = deps.accountId()
    try {
      await addTagsQuietly(card.selectedTags)
      const draft = draftOf(card)
      if (card.type === 'record') await deps.createRecord(draft)
      else await deps.createTodo(draft)
      card.status = 'confirmed'
      if (report) {
        if (card.type !== 'record') notifyAssistantDataChanged(account)
        add({ role: 'assistant', kind: 'text', text: `✅ 已记录到${typeName(card.type)}` })
      }
      return true
    } catch (error) {
      if (report) add({ role: 'assistant', kind: 'text', text: `记录失败：${apiErrorText(error, '未知错误')}` })
      return false
    } finally {
      card.confirming = false
    }
  }

  async function confirmCard(card: AssistantCard): Promise<void> {
    if (card.status !== 'pending' || card.confirming || blockedReason(card)) return
    await create(card, true)
  }

  function cancelCard(card: AssistantCard): void {
    if (card.status === 'pending') card.status = 'cancelled'
  }

  async function confirmAll(message: CardsMessage): Promise<void> {
    if (message.batchConfirming) return
    const pending = message.cards.filter((c) => c.status === 'pending' && !c.confirming)
    const ready = pending.filter((c) => !blockedReason(c))
    if (ready.length === 0) return
    message.batchConfirming = true
    const account = deps.accountId()
    let ok = 0
    let failed = 0
    let todoMade = false
    try {
      for (const card of ready) {
        if (await create(card, false)) {
          ok++
          if (card.type !== 'record') todoMade = true
        } else failed++
      }
    } finally {
      message.batchConfirming = false
    }
    if (todoMade) notifyAssistantDataChanged(account)
    add({ role: 'assistant', kind: 'text', text: batchSummary({ ok, failed, skipped: pending.length - ready.length }) })
  }

  function cancelAll(message: CardsMessage): void {
    for (const card of message.cards) cancelCard(card)
  }

  return { busy, greetOnce, send, confirmCard, cancelCard, confirmAll, cancelAll }
}
