import { expect, type APIRequestContext, type Page } from '@playwright/test'
import { SERVICE } from './devService'
import { handOff } from './handOff'

/** Today in Asia/Shanghai, the zone the todo tests run in. */
export const shanghaiToday = () => new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)

export async function createTodo(request: APIRequestContext, token: string, body: Record<string, unknown>): Promise<number> {
  const answer = await request.post(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, data: body })
  expect(answer.ok()).toBe(true)
  return (await answer.json()).data.id
}

export async function openTodoPage(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/todo?view=today')
  await expect(page.getByTestId('todo-view')).toBeVisible()
}
