import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { SERVICE, freshAccountSession } from './support/devService'
import { sidebar, signInAdmin, toast } from './support/adminConsole'
import { adminApiToken } from './support/adminSession'

/** A new account, as the console's service sees it. */
async function freshAccount(request: APIRequestContext, label: string) {
  // A code sign-in names the account after its unique address.
  const { nickname } = await freshAccountSession(request, label)
  const token = await adminApiToken(request, 'super')
  const headers = { Authorization: `Bearer ${token}` }
  const list = await (await request.get(`${SERVICE}/api/admin/users`, { headers, params: { search: nickname } })).json()
  const user = list.data.users[0]
  const read = async () => (await (await request.get(`${SERVICE}/api/admin/users/${user.id}`, { headers })).json()).data?.user
  return { id: user.id as number, email: user.email as string, headers, read }
}

async function openUser(page: Page, email: string) {
  await sidebar(page).locator('[data-group="users"]').click()
  await page.getByPlaceholder('搜索用户（邮箱或昵称）').fill(email)
  await page.getByPlaceholder('搜索用户（邮箱或昵称）').press('Enter')
  const row = page.locator(`tr[data-user="${email}"]`)
  await expect(row).toBeVisible()
  return row
}

test('Cancel on both delete confirmations deletes nothing', async ({ page, request }) => {
  const account = await freshAccount(request, `cancel-delete-${test.info().workerIndex}`)
  await signInAdmin(page, 'super')
  const row = await openUser(page, account.email)
  const asked: string[] = []
  page.on('dialog', dialog => { asked.push(dialog.message()); void dialog.dismiss() })
  const writes: string[] = []
  page.on('request', r => { if (r.method() !== 'GET' && r.url().includes('/api/admin/users/')) writes.push(r.url()) })

  await row.getByRole('button', { name: '更多操作' }).click()
  await row.getByRole('menuitem', { name: '删除用户' }).click()
  await expect.poll(() => asked.length).toBe(2)
  expect(asked[0]).toMatch(/^选择删除方式：\n\n用户："/)
  expect(asked[1]).toMatch(/^🚨 最终确认：硬删除/)
  await expect(row).toContainText('已激活')
  expect(writes).toEqual([])
  expect(await account.read()).toMatchObject({ id: account.id, isActive: true })
})

test('OK on the first confirmation disables the account and keeps it listed', async ({ page, request }) => {
  const account = await freshAccount(request, `soft-delete-${test.info().workerIndex}`)
  await signInAdmin(page, 'super')
  const row = await openUser(page, account.email)
  page.on('dialog', dialog => void dialog.accept())

  await row.getByRole('button', { name: '更多操作' }).click()
  await row.getByRole('menuitem', { name: '删除用户' }).click()
  await expect(toast(page, '用户已禁用（可通过编辑功能重新启用）')).toBeVisible()
  await expect(row).toContainText('未激活')
  expect(await account.read()).toMatchObject({ id: account.id, isActive: false })
})

test('editing a Europe/Paris account keeps its zone', async ({ page, request }) => {
  const account = await freshAccount(request, `paris-${test.info().workerIndex}`)
  const set = await request.put(`${SERVICE}/api/admin/users/${account.id}/edit`, { headers: account.headers, data: { timezone: 'Europe/Paris' } })
  expect(set.ok()).toBe(true)
  await signInAdmin(page, 'super')
  const row = await openUser(page, account.email)

  await row.getByRole('button', { name: '更多操作' }).click()
  await row.getByRole('menuitem', { name: '编辑用户' }).click()
  const dialog = page.getByRole('dialog', { name: '编辑用户' })
  await expect(dialog.getByLabel('时区')).toHaveValue('Europe/Paris')
  await dialog.getByPlaceholder('请输入昵称').fill('巴黎用户')
  await dialog.getByRole('button', { name: '保存更改' }).click()
  await expect(toast(page, '用户信息已更新')).toBeVisible()
  await expect(dialog).toBeHidden()
  await expect(row).toContainText('巴黎用户')
  expect(await account.read()).toMatchObject({ nickname: '巴黎用户', timezone: 'Europe/Paris' })
})

test('a plain admin reads every account tab against the service and changes nothing', async ({ page }) => {
  await signInAdmin(page, 'admin')
  await sidebar(page).locator('[data-group="users"]').click()
  await expect(page.locator('tr[data-user="demo@velquora.test"]')).toBeVisible()
  await expect(page.getByRole('button', { name: '更多操作' })).toHaveCount(0)

  await page.locator('[data-tab="onboarding"]').click()
  await expect(page.locator('[data-card="有学习记录的用户"]')).toContainText(/\d/)
  await expect(page.getByRole('heading', { name: '各步骤完成率' })).toBeVisible()

  await sidebar(page).locator('[data-group="growth"]').click()
  await page.locator('[data-tab="rankings"]').click()
  await expect(page.getByRole('heading', { name: '用户排名' })).toBeVisible()
  await expect(page.getByText('总记录数').first()).toBeVisible()

  await sidebar(page).locator('[data-group="sys"]').click()
  await expect(page.getByRole('heading', { name: '存储管理' })).toBeVisible()
  await expect(page.locator('[data-card="总用户数"]')).toContainText(/[1-9]/)
  await page.getByRole('button', { name: '扫描孤立文件' }).click()
  await expect(page.locator('#notification-container').getByText(/扫描完成，发现 \d+ 个孤立文件/)).toBeVisible()
})
